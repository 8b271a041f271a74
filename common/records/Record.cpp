#include "common/records/Record.h"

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

// Where a record is in a layout, for warnings: the layout's name and the type names of the
// records down to it, joined with '/'. The text is made only for a warning to be given.
struct Place {
    const Place* outer = nullptr;
    const std::string& name;

    std::string text() const {
        std::size_t size = 0;
        for (const Place* p = this; p; p = p->outer) size += p->name.size() + 1;
        std::string out(size - 1, '/');
        for (const Place* p = this; p; p = p->outer) {
            size -= p->name.size() + 1;
            out.replace(size, p->name.size(), p->name);
        }
        return out;
    }
};

// Whether one field of a stored record can be kept. A text param longer than any name or
// picture path is damage: kept, it would be written again with every store of the layout. A
// value nested deeper than any record is damage too, and copying, comparing or writing it would
// recurse that deep; it is checked before it is copied. what names the field for the warning; it
// is called only when there is one to give, as nearly every field is kept.
template <class What>
bool keepable(const nlohmann::json& value, const Place& here, const What& what) {
    if (value.is_string()) {
        const std::size_t size = value.get_ref<const std::string&>().size();
        if (size <= Record::kMaxTextBytes) return true;
        engine::Log::warning(here.text() + ": " + what() + " is a text of " + std::to_string(size) +
                             " bytes, too long; it was dropped");
        return false;
    }
    if (!value.is_structured()) return true;
    if (zk::TableText::deeperThan(value, Record::kMaxDepth)) {
        engine::Log::warning(here.text() + ": " + what() + " is nested deeper than " +
                             std::to_string(Record::kMaxDepth) + " levels; it was dropped");
        return false;
    }
    return true;
}

// Takes each kept value out of a value it may change (Json is nlohmann::json), copies it out
// of a const one. exact turns false at anything skipped, dropped or replaced.
template <class Json>
RecordPtr parse(Json& value, const Place& where, int depth, bool& exact) {
    constexpr bool take = !std::is_const_v<Json>;
    auto keep = [](auto& field) -> decltype(auto) {
        if constexpr (take) return std::move(field);
        else return static_cast<const nlohmann::json&>(field);
    };
    if (!value.is_object()) {
        engine::Log::warning(where.text() + ": a layout record that is not an object was skipped");
        exact = false;
        return nullptr;
    }
    auto nodeIt = value.find("node");
    if (nodeIt == value.end() || !nodeIt->is_string()) {
        engine::Log::warning(where.text() + ": a layout record without a type name was skipped");
        exact = false;
        return nullptr;
    }
    auto r = std::make_shared<Record>();
    if constexpr (take) r->node = std::move(nodeIt->template get_ref<std::string&>());
    else r->node = nodeIt->template get_ref<const std::string&>();
    const Place here{&where, r->node};
    if (!value.contains("params")) {
        engine::Log::warning(here.text() + ": no params; the record keeps empty params");
        exact = false;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (key == "node") continue;
        if (key == "params") {
            if (it->is_object()) {
                // Mostly every param is kept: the params are then taken whole. Otherwise those
                // before the first one dropped are kept, and each after it is looked at in turn.
                auto label = [](const auto& param) { return [&param] { return "params \"" + param.key() + "\""; }; };
                auto param = it->begin();
                while (param != it->end() && keepable(*param, here, label(param))) ++param;
                if (param == it->end()) {
                    r->params = keep(*it);
                } else {
                    exact = false;
                    for (auto before = it->begin(); before != param; ++before) r->params[before.key()] = keep(*before);
                    for (++param; param != it->end(); ++param)
                        if (keepable(*param, here, label(param))) r->params[param.key()] = keep(*param);
                }
            } else {
                if (!it->is_null())
                    engine::Log::warning(here.text() + ": params is not a table; the record keeps empty params");
                exact = false;
            }
        } else if (key == "child") {
            if (!it->is_array()) {
                if (!it->is_null()) engine::Log::warning(here.text() + ": child is not a list; its children were dropped");
                exact = false;
                continue;
            }
            if (depth >= Record::kMaxDepth) {
                engine::Log::warning(here.text() + ": records nested too deep; the deeper ones were dropped");
                exact = false;
                continue;
            }
            // An empty child list is written as none.
            if (it->empty()) exact = false;
            r->child.reserve(it->size());
            for (auto& c : *it)
                if (RecordPtr cr = parse(c, here, depth + 1, exact)) r->child.push_back(std::move(cr));
        } else if (keepable(*it, here, [&key] { return "field \"" + key + "\""; })) {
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
    const Place place{nullptr, where};
    for (auto& v : value)
        if (RecordPtr r = parse(v, place, 0, exact)) out.push_back(std::move(r));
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
    return parse(value, Place{nullptr, where}, 0, exact);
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
