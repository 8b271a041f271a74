/*
 * Keeps what is built on a pedestal as sparse maps per column and works out where a brick comes to
 * rest. getMaxHeightInfo runs findFillY over the covered columns and takes the highest result;
 * place and takeOff write the heightInfo rows that those searches read. toJson and fromJson carry
 * the grid to and from its stored form, with fromJson checking it entry by entry. Columns count
 * from 1 in findFillY and isFill but from 0 in place, takeOff and getMaxHeightInfo, so a caller
 * has to convert between them.
 */
#include "locations/korvel_mall/app/toyshop/node/BlockGrid.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Log.h"

namespace korvel_mall::toyshop {
namespace {

constexpr const char* kMaps[] = {"typeInfo", "heightInfo", "widthInfo", "info"};

// A row key: decimal digits only, a whole number from 1.
std::optional<int> rowKey(const std::string& key) {
    // Six digits at most keep the number within an int, so the parse below cannot overflow; "007"
    // reads as 7, while "-1", "2.5" and the empty key are refused.
    if (key.empty() || key.size() > 6 || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int row = 0;
    std::from_chars(key.data(), key.data() + key.size(), row);
    if (row < 1) return std::nullopt;
    return row;
}

// Accepts a float only when it has no fraction: 2.0 gives 2, 2.5 gives nothing, and so do strings,
// booleans and null.
std::optional<int> whole(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d == static_cast<int>(d)) return static_cast<int>(d);
    }
    return std::nullopt;
}

template <class T>
nlohmann::json rows(const std::map<int, T>& m) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [row, value] : m) out[std::to_string(row)] = value;
    return out;
}

}  // namespace

BlockGrid BlockGrid::fresh() {
    BlockGrid g;
    g.columns.resize(kColumns);
    for (Column& c : g.columns) c.heightInfo[1] = 1;
    return g;
}

int BlockGrid::topRow() const {
    int top = 0;
    for (const Column& c : columns) {
        // The maps are sorted by row, so the last key is the highest. A row emptied by takeOff
        // keeps its keys and still counts.
        if (!c.typeInfo.empty()) top = std::max(top, c.typeInfo.rbegin()->first);
        if (!c.heightInfo.empty()) top = std::max(top, c.heightInfo.rbegin()->first);
    }
    return top;
}

BlockGrid::Rest BlockGrid::findFillY(int x, int y) const {
    if (x < 1 || x > static_cast<int>(columns.size())) return {y, false};
    const auto& heights = columns[static_cast<std::size_t>(x - 1)].heightInfo;
    // With heights {1: 1, 3: 0, 4: -1} and y = 5, row 5 is absent and row 4 is emptied, so the
    // walk ends at row 3 with (3, false).
    for (int row = y; row >= 1; --row) {
        auto it = heights.find(row);
        if (it == heights.end()) continue;
        if (it->second == 1) return {row, true};
        if (it->second == 0) return {row, false};
    }
    return {1, false};
}

BlockGrid::Rest BlockGrid::getMaxHeightInfo(int gridX, int fromRow, int width) const {
    // Starts below row 1, so the first covered column of the grid replaces it; a width of 0
    // returns it unchanged.
    Rest best{0, false};
    for (int k = 1; k <= width; ++k) {
        const Rest r = findFillY(gridX + k, fromRow);
        if (r.height > best.height)
            best = r;
        else if (r.height == best.height)
            best.isCanPlace = best.isCanPlace || r.isCanPlace;
    }
    return best;
}

std::optional<bool> BlockGrid::isFill(int x, int y, int width) const {
    // Nothing is returned here rather than false, so a caller can tell a position that makes no
    // sense from a free one.
    if (x < 1 || y < 1) return std::nullopt;
    for (int c = x; c < x + width; ++c) {
        if (c > static_cast<int>(columns.size())) continue;
        const auto& heights = columns[static_cast<std::size_t>(c - 1)].heightInfo;
        auto it = heights.find(y);
        if (it != heights.end() && (it->second == 1 || it->second == 0)) return true;
    }
    return false;
}

// Tag, width and studs go into the left column only, while every covered column gets its own stud
// flag as its height. Those heights are what make the neighbouring columns stop the next brick.
void BlockGrid::place(int start, int y, int tag, const std::vector<int>& studs) {
    if (start < 0 || start >= static_cast<int>(columns.size())) return;
    Column& left = columns[static_cast<std::size_t>(start)];
    left.typeInfo[y] = tag;
    left.widthInfo[y] = static_cast<int>(studs.size());
    left.info[y] = studs;
    for (std::size_t k = 0; k < studs.size(); ++k) {
        const std::size_t c = static_cast<std::size_t>(start) + k;
        if (c < columns.size()) columns[c].heightInfo[y] = studs[k];
    }
}

void BlockGrid::takeOff(int start, int y, int width) {
    if (start < 0 || start >= static_cast<int>(columns.size())) return;
    Column& left = columns[static_cast<std::size_t>(start)];
    // The tag becomes 0 and the heights -1 instead of being erased; findFillY passes over -1 and
    // isFill treats it as free. The width must be the one the brick was placed with, or some of
    // its cells stay filled.
    left.typeInfo[y] = 0;
    left.widthInfo.erase(y);
    left.info.erase(y);
    for (int k = 0; k < width; ++k) {
        const std::size_t c = static_cast<std::size_t>(start + k);
        if (c < columns.size()) columns[c].heightInfo[y] = -1;
    }
}

nlohmann::json BlockGrid::toJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const Column& c : columns)
        out.push_back({{"typeInfo", rows(c.typeInfo)},
                       {"heightInfo", rows(c.heightInfo)},
                       {"widthInfo", rows(c.widthInfo)},
                       {"info", rows(c.info)}});
    return out;
}

BlockGrid BlockGrid::fromJson(const nlohmann::json& stored, const char* what) {
    BlockGrid g;
    // An empty list is a valid stored grid without columns, so it returns without a warning.
    if (stored.is_array() && stored.empty()) return g;
    const bool tenColumns = stored.is_array() && stored.size() == kColumns &&
                            std::all_of(stored.begin(), stored.end(), [](const nlohmann::json& c) { return c.is_object(); });
    if (!tenColumns) {
        engine::Log::warning(std::string(what) + ": the stored grid is not a list of ten columns; it is left out");
        return g;
    }
    int dropped = 0;
    g.columns.resize(kColumns);
    for (int x = 1; x <= kColumns; ++x) {
        const nlohmann::json& in = stored[static_cast<std::size_t>(x - 1)];
        Column& out = g.columns[static_cast<std::size_t>(x - 1)];
        // Rows whose brick cannot be trusted: left out whole (tag, width and studs).
        std::vector<int> bad;
        for (const char* name : kMaps) {
            // The lookup below needs the key to exist, because operator[] on a const json object
            // does not add a missing one.
            if (!in.contains(name)) continue;
            const nlohmann::json& m = in[name];
            if (!m.is_object()) {
                ++dropped;
                continue;
            }
            for (const auto& [key, value] : m.items()) {
                const std::optional<int> row = rowKey(key);
                if (!row) {
                    ++dropped;
                    continue;
                }
                const std::string map = name;
                if (map == "info") {
                    std::vector<int> studs;
                    bool ok = value.is_array() && !value.empty();
                    if (ok)
                        for (const auto& f : value) {
                            auto flag = whole(f);
                            if (!flag || (*flag != 0 && *flag != 1)) ok = false;
                            else studs.push_back(*flag);
                        }
                    if (ok) out.info[*row] = std::move(studs);
                    else bad.push_back(*row);
                    continue;
                }
                const std::optional<int> v = whole(value);
                bool ok = v.has_value();
                if (ok && map == "typeInfo") ok = *v >= 0 && *v <= kMaxTag;
                if (ok && map == "heightInfo") ok = *v >= -1 && *v <= 1;
                // The brick has to end by column 10: at x = 9 a width of 2 ends at 10 and is kept,
                // a width of 3 would end at 11 and is refused.
                if (ok && map == "widthInfo") ok = *v >= 1 && x + *v - 1 <= kColumns;
                if (!ok) {
                    // A height belongs to one cell, not to a whole brick, so a wrong one is
                    // dropped alone.
                    if (map == "heightInfo") ++dropped;
                    else bad.push_back(*row);
                    continue;
                }
                if (map == "typeInfo") out.typeInfo[*row] = *v;
                else if (map == "heightInfo") out.heightInfo[*row] = *v;
                else out.widthInfo[*row] = *v;
            }
        }
        // So is a brick with a width and no tag or studs, or studs that do not match its
        // width.
        for (const auto& [row, width] : out.widthInfo) {
            auto studs = out.info.find(row);
            if (!out.typeInfo.count(row) || studs == out.info.end() || static_cast<int>(studs->second.size()) != width)
                bad.push_back(row);
        }
        for (const auto& [row, studs] : out.info)
            if (!out.widthInfo.count(row)) bad.push_back(row);
        // A row can be noted several times, for instance for a bad tag and again for its now
        // unmatched width; removing duplicates makes it count as one dropped entry.
        std::sort(bad.begin(), bad.end());
        bad.erase(std::unique(bad.begin(), bad.end()), bad.end());
        for (int row : bad) {
            ++dropped;
            out.widthInfo.erase(row);
            out.info.erase(row);
            out.typeInfo.erase(row);
        }
    }
    if (dropped > 0)
        engine::Log::warning(std::string(what) + ": " + std::to_string(dropped) +
                             " entries of the stored grid could not be read and are left out");
    return g;
}

}  // namespace korvel_mall::toyshop
