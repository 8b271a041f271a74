#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace common {

struct Record;
using RecordPtr = std::shared_ptr<Record>;

// A layout record: one scene object to build, and at the same time that object's saved
// state. Records have identity: an object's _myInfo is the very Record held in its
// holder's child list, so a holder lets an object go by removing that pointer, never by
// comparing contents.
//
// Points in params (position, anchor, openPos ...) are two-element arrays [x, y].
struct Record {
    std::string node;                          // the type name
    nlohmann::json params = nlohmann::json::object();
    std::vector<RecordPtr> child;              // records built inside this one
    // Other top-level fields, kept as they are: characters carry sceneId, nowIndex and
    // parentId here, beside node, params and child.
    nlohmann::json extra = nlohmann::json::object();

    static RecordPtr make(std::string node, nlohmann::json params = nlohmann::json::object());

    // Reads a record from its JSON form. Bad parts are skipped with one warning each and
    // the good ones kept: missing params or a params that is not an object become empty,
    // a text param longer than kMaxTextBytes is dropped, a param or other field nested
    // deeper than kMaxDepth levels is dropped, a child list that is not a list is dropped,
    // children that are not records are left out, and records nested deeper than
    // kMaxDepth are cut there. Returns nullptr only when the value is
    // not an object with a text `node`.
    static RecordPtr fromJson(const nlohmann::json& value, const std::string& where = "layout");
    // A list of records (a layout table); entries that are not records are skipped.
    static std::vector<RecordPtr> listFromJson(const nlohmann::json& value, const std::string& where = "layout");
    // The same, taking the values out of the list (which is left in a valid but unspecified
    // state) instead of copying them. exact tells whether each record reads back as the entry
    // it was made from, as written: true when nothing was skipped, dropped or filled in (an
    // empty child list, which a record writes as none, counts as filled in).
    static std::vector<RecordPtr> listFromJson(nlohmann::json&& value, const std::string& where, bool& exact);

    nlohmann::json toJson() const;
    static nlohmann::json listToJson(const std::vector<RecordPtr>& records);
    // A deep copy with fresh identities.
    RecordPtr clone() const;

    // Removes r from the child list by identity; false when it is not there.
    bool removeChild(const Record* r);
    bool hasChild(const Record* r) const;
    // Number of records in this tree, this one included.
    std::size_t count() const;

    // Character fields at the top level; absent gives the fallback.
    int sceneId(int fallback = 0) const;
    int nowIndex(int fallback = 0) const;
    bool hasSceneId() const;
    bool hasParentId() const;
    int parentId(int fallback = 0) const;
    void setSceneId(int id) { extra["sceneId"] = id; }
    void setNowIndex(int index) { extra["nowIndex"] = index; }
    void setParentId(int id) { extra["parentId"] = id; }
    void clearSceneId() { extra.erase("sceneId"); }
    void clearNowIndex() { extra.erase("nowIndex"); }
    void clearParentId() { extra.erase("parentId"); }

    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
};

}  // namespace common
