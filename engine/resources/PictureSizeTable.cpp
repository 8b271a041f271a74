/*
 * Keeps picture sizes as parsed rows per source and answers lookups from two maps merged out of
 * them. addRows parses and checks a text, stores the usable rows under the source's name and calls
 * rebuild, as do removeRows and clear, so the merged maps match sources_ after each change.
 * sizeFor reads the merged maps alone and never goes back to the rows.
 */
#include "engine/resources/PictureSizeTable.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {
namespace {

// Fractions pass, and the upper bound is inclusive: 16384 is accepted, 16384.5 is not.
bool usableSide(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && d > 0 && d <= PictureSizeTable::kMaxSide;
}

// Why a row cannot be used, or "" when it can.
std::string problemOf(const nlohmann::json& row) {
    if (!row.is_object()) return "is not a table";
    auto path = row.find("path");
    if (path == row.end() || !path->is_string() || path->get<std::string>().empty()) return "has no path";
    const std::string& p = path->get_ref<const std::string&>();
    const std::size_t star = p.find('*');
    if (star != std::string::npos && (star + 1 != p.size() || p.size() < 3 || p[star - 1] != '/'))
        return "has a \"*\" that is not a final \"/*\"";
    if (p.front() == '/') return "has an absolute path";
    auto size = row.find("size");
    // The element count is tested before the elements are indexed, since a const json array does
    // not check its bounds.
    if (size == row.end() || !size->is_array() || size->size() != 2 || !usableSide((*size)[0]) ||
        !usableSide((*size)[1]))
        return "has no size of two numbers above 0 and at most " + std::to_string(static_cast<int>(PictureSizeTable::kMaxSide));
    return {};
}

}  // namespace

PictureSizeTable& PictureSizeTable::instance() {
    static PictureSizeTable table;
    return table;
}

int PictureSizeTable::addRows(std::string_view source, std::string_view jsonText) {
    const std::string name(source);
    std::vector<Row> rows;
    // With exceptions turned off, malformed text gives a discarded value; that is not an object,
    // so it takes the same branch as JSON of the wrong shape.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (!doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array()) {
        Log::warning("picture sizes of " + name + ": not a table with a \"rows\" list; no sizes taken");
    } else {
        std::set<std::string> seen;
        const nlohmann::json& list = doc["rows"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& row = list[i];
            std::string problem = problemOf(row);
            const std::string path = problem.empty() ? row["path"].get<std::string>() : std::string();
            // Only usable rows enter the set, so a bad row does not block a later good one with
            // the same path. Of two usable rows the first stands.
            if (problem.empty() && !seen.insert(path).second) problem = "repeats the path \"" + path + "\"";
            if (!problem.empty()) {
                Log::warning("picture sizes of " + name + ": row " + std::to_string(i + 1) + " " + problem +
                             "; skipped");
                continue;
            }
            Row r;
            r.folder = path.back() == '*';
            r.path = r.folder ? path.substr(0, path.size() - 1) : path;
            r.size = Size(row["size"][0].get<double>(), row["size"][1].get<double>());
            rows.push_back(std::move(r));
        }
    }
    const int taken = static_cast<int>(rows.size());
    // This also runs after a text that was refused: the source's former rows are then replaced by
    // an empty list. The count is taken above because the move empties rows.
    sources_[name] = std::move(rows);
    rebuild();
    return taken;
}

void PictureSizeTable::removeRows(std::string_view source) {
    if (auto found = sources_.find(source); found != sources_.end()) sources_.erase(found);
    rebuild();
}

void PictureSizeTable::clear() {
    sources_.clear();
    rebuild();
}

// Sources are visited in the order of their names, not of the calls, and emplace keeps an entry
// that is already there. So for one path source "a" wins over "b" even when "b" was added first.
// Equal sizes pass silently; a conflict is logged again at each rebuild.
void PictureSizeTable::rebuild() {
    exact_.clear();
    folders_.clear();
    for (const auto& [source, rows] : sources_) {
        for (const Row& r : rows) {
            auto& target = r.folder ? folders_ : exact_;
            auto [at, fresh] = target.emplace(r.path, r.size);
            if (!fresh && at->second != r.size)
                Log::warning("picture sizes of " + source + ": \"" + r.path + (r.folder ? "*" : "") +
                             "\" has another size in an earlier source; the earlier one is kept");
        }
    }
}

std::optional<Size> PictureSizeTable::sizeFor(std::string_view path) const {
    if (auto found = exact_.find(path); found != exact_.end()) return found->second;
    // The deepest folder first: cut the path back one '/' at a time.
    for (std::size_t slash = path.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        // For "a/b/1.png" this tries "a/b/", then "a/". The loop stops at slash 0, because slash -
        // 1 would wrap round to npos and restart the search from the end.
        if (auto found = folders_.find(path.substr(0, slash + 1)); found != folders_.end()) return found->second;
    }
    return std::nullopt;
}

}  // namespace engine
