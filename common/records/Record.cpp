#include "common/records/Record.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/Log.h"
#include "zk/store/TableText.h"

namespace common {
namespace {

int intField(const nlohmann::json& extra, const char* key, int fallback) {
    auto it = extra.find(key);
    if (it == extra.end() || !it->is_number()) return fallback;
    double d = it->get<double>();
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) return fallback;
    return static_cast<int>(d);
}

// Whether one field of a stored record can be kept. A text param longer than any name or
// picture path is damage: kept, it would be written again with every store of the layout. A
// value nested deeper than any record is damage too, and copying, comparing or writing it would
// recurse that deep; it is checked before it is copied.
bool keepable(const nlohmann::json& value, const std::string& here, const std::string& what) {
    if (value.is_string() && value.get_ref<const std::string&>().size() > Record::kMaxTextBytes) {
        engine::Log::warning(here + ": " + what + " is a text of " +
                             std::to_string(value.get_ref<const std::string&>().size()) +
                             " bytes, too long; it was dropped");
        return false;
    }
    if (zk::TableText::deeperThan(value, Record::kMaxDepth)) {
        engine::Log::warning(here + ": " + what + " is nested deeper than " + std::to_string(Record::kMaxDepth) +
                             " levels; it was dropped");
        return false;
    }
    return true;
}

// Takes each kept value out of a value it may change (Json is nlohmann::json), copies it out
// of a const one. exact turns false at anything skipped, dropped or replaced.
template <class Json>
RecordPtr parse(Json& value, const std::string& where, int depth, bool& exact) {
    constexpr bool take = !std::is_const_v<Json>;
    auto keep = [](auto& field) -> decltype(auto) {
        if constexpr (take) return std::move(field);
        else return static_cast<const nlohmann::json&>(field);
    };
    if (!value.is_object()) {
        engine::Log::warning(where + ": a layout record that is not an object was skipped");
        exact = false;
        return nullptr;
    }
    auto nodeIt = value.find("node");
    if (nodeIt == value.end() || !nodeIt->is_string()) {
        engine::Log::warning(where + ": a layout record without a type name was skipped");
        exact = false;
        return nullptr;
    }
    auto r = std::make_shared<Record>();
    r->node = nodeIt->template get<std::string>();
    const std::string here = where + "/" + r->node;
    if (!value.contains("params")) {
        engine::Log::warning(here + ": no params; the record keeps empty params");
        exact = false;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (key == "node") continue;
        if (key == "params") {
            if (it->is_object()) {
                // Mostly every param is kept: the params are then taken whole.
                std::vector<bool> kept;
                kept.reserve(it->size());
                for (auto param = it->begin(); param != it->end(); ++param)
                    kept.push_back(keepable(*param, here, "params \"" + param.key() + "\""));
                if (std::find(kept.begin(), kept.end(), false) == kept.end()) {
                    r->params = keep(*it);
                } else {
                    exact = false;
                    std::size_t i = 0;
                    for (auto param = it->begin(); param != it->end(); ++param)
                        if (kept[i++]) r->params[param.key()] = keep(*param);
                }
            } else {
                if (!it->is_null()) engine::Log::warning(here + ": params is not a table; the record keeps empty params");
                exact = false;
            }
        } else if (key == "child") {
            if (!it->is_array()) {
                if (!it->is_null()) engine::Log::warning(here + ": child is not a list; its children were dropped");
                exact = false;
                continue;
            }
            if (depth >= Record::kMaxDepth) {
                engine::Log::warning(here + ": records nested too deep; the deeper ones were dropped");
                exact = false;
                continue;
            }
            // An empty child list is written as none.
            if (it->empty()) exact = false;
            for (auto& c : *it)
                if (RecordPtr cr = parse(c, here, depth + 1, exact)) r->child.push_back(std::move(cr));
        } else if (keepable(*it, here, "field \"" + key + "\"")) {
            r->extra[key] = keep(*it);
        } else {
            exact = false;
        }
    }
    return r;
}

template <class Json>
std::vector<RecordPtr> parseList(Json& value, const std::string& where, bool& exact) {
    std::vector<RecordPtr> out;
    if (!value.is_array()) {
        engine::Log::warning(where + ": a layout that is not a list was ignored");
        exact = false;
        return out;
    }
    out.reserve(value.size());
    for (auto& v : value)
        if (RecordPtr r = parse(v, where, 0, exact)) out.push_back(std::move(r));
    return out;
}

}  // namespace

RecordPtr Record::make(std::string node, nlohmann::json params) {
    auto r = std::make_shared<Record>();
    r->node = std::move(node);
    r->params = params.is_object() ? std::move(params) : nlohmann::json::object();
    return r;
}

RecordPtr Record::fromJson(const nlohmann::json& value, const std::string& where) {
    bool exact = true;
    return parse(value, where, 0, exact);
}

std::vector<RecordPtr> Record::listFromJson(const nlohmann::json& value, const std::string& where) {
    bool exact = true;
    return parseList(value, where, exact);
}

std::vector<RecordPtr> Record::listFromJson(nlohmann::json&& value, const std::string& where, bool& exact) {
    exact = true;
    return parseList(value, where, exact);
}

nlohmann::json Record::toJson() const {
    nlohmann::json j = extra.is_object() ? extra : nlohmann::json::object();
    j["node"] = node;
    j["params"] = params;
    if (!child.empty()) j["child"] = listToJson(child);
    return j;
}

nlohmann::json Record::listToJson(const std::vector<RecordPtr>& records) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& r : records)
        if (r) a.push_back(r->toJson());
    return a;
}

RecordPtr Record::clone() const {
    auto r = std::make_shared<Record>();
    r->node = node;
    r->params = params;
    r->extra = extra;
    for (const auto& c : child)
        if (c) r->child.push_back(c->clone());
    return r;
}

bool Record::removeChild(const Record* r) {
    for (auto it = child.begin(); it != child.end(); ++it)
        if (it->get() == r) {
            child.erase(it);
            return true;
        }
    return false;
}

bool Record::hasChild(const Record* r) const {
    for (const auto& c : child)
        if (c.get() == r) return true;
    return false;
}

std::size_t Record::count() const {
    std::size_t n = 1;
    for (const auto& c : child) n += c ? c->count() : 0;
    return n;
}

int Record::sceneId(int fallback) const { return intField(extra, "sceneId", fallback); }
int Record::nowIndex(int fallback) const { return intField(extra, "nowIndex", fallback); }
bool Record::hasSceneId() const { return extra.contains("sceneId") && extra["sceneId"].is_number(); }
bool Record::hasParentId() const { return extra.contains("parentId") && extra["parentId"].is_number(); }
int Record::parentId(int fallback) const { return intField(extra, "parentId", fallback); }

}  // namespace common
