#include "common/records/SavedLayouts.h"

#include "engine/Log.h"
#include "zk/store/Store.h"

namespace common {
namespace {

// Runs fn with the store switched to the shared namespace, then switches back to
// whatever was in force.
template <class Fn>
auto inShared(Fn fn) {
    zk::Store& st = zk::ST();
    bool was = st.isCommon();
    st.setCommon(true);
    struct Restore {
        zk::Store& st;
        bool was;
        ~Restore() { st.setCommon(was); }
    } restore{st, was};
    return fn(st);
}

}  // namespace

SavedLayouts& SavedLayouts::instance() {
    static SavedLayouts s;
    return s;
}

RecordPtr SavedLayouts::open(const std::string& key, const std::vector<RecordPtr>& shipped, bool reset) {
    return open(key, std::function<std::vector<RecordPtr>()>([&shipped] { return shipped; }), reset);
}

RecordPtr SavedLayouts::open(const std::string& key, const std::function<std::vector<RecordPtr>()>& shipped,
                             bool reset) {
    auto root = std::make_shared<Record>();
    root->node = "root";
    bool fromStore = false;
    if (!reset) {
        auto saved = inShared([&](zk::Store& st) { return st.getTable(storeKey(key)); });
        if (saved) {
            if (saved->is_array()) {
                root->child = Record::listFromJson(*saved, "saved layout " + key);
                fromStore = true;
            } else {
                engine::Log::warning("saved layout " + key + " is not a list; the shipped layout is used");
            }
        }
    }
    if (!fromStore) {
        for (const auto& r : shipped())
            if (r) root->child.push_back(r->clone());
    }
    _layouts[key] = root;
    _dirty[key] = !fromStore;
    return root;
}

RecordPtr SavedLayouts::get(const std::string& key) const {
    auto it = _layouts.find(key);
    return it == _layouts.end() ? nullptr : it->second;
}

void SavedLayouts::clearMemory() {
    _layouts.clear();
    _dirty.clear();
    _roles.clear();
    _rolesLoaded = false;
    _rolesDirty = false;
}

void SavedLayouts::markDirty(const std::string& key) {
    if (_layouts.count(key)) _dirty[key] = true;
}

bool SavedLayouts::isDirty(const std::string& key) const {
    auto it = _dirty.find(key);
    return it != _dirty.end() && it->second;
}

void SavedLayouts::writeLayout(const std::string& key) {
    auto it = _layouts.find(key);
    if (it == _layouts.end()) return;
    nlohmann::json list = Record::listToJson(it->second->child);
    bool ok = inShared([&](zk::Store& st) { return st.setTable(storeKey(key), list); });
    ++_writes;
    if (ok) _dirty[key] = false;
    else engine::Log::error("saved layout " + key + " could not be written; the previous copy stays");
}

void SavedLayouts::writeRoles() {
    if (!_rolesLoaded) return;
    nlohmann::json list = Record::listToJson(_roles);
    bool ok = inShared([&](zk::Store& st) { return st.setTableText(kRoleTableKey, list); });
    ++_writes;
    if (ok) _rolesDirty = false;
}

void SavedLayouts::flush() {
    for (auto& [key, dirty] : _dirty)
        if (dirty) writeLayout(key);
    if (_rolesDirty) writeRoles();
}

void SavedLayouts::store(const std::string& key) {
    writeLayout(key);
    if (_rolesDirty) writeRoles();
}

std::vector<RecordPtr>& SavedLayouts::roles() {
    if (!_rolesLoaded) reloadRoles();
    return _roles;
}

void SavedLayouts::setRoles(std::vector<RecordPtr> roles) {
    _roles = std::move(roles);
    _rolesLoaded = true;
    _rolesDirty = true;
}

void SavedLayouts::storeRoles() {
    roles();
    writeRoles();
}

void SavedLayouts::reloadRoles() {
    _roles.clear();
    auto table = inShared([&](zk::Store& st) { return st.getTableText(kRoleTableKey); });
    if (table) {
        if (table->is_array()) _roles = Record::listFromJson(*table, "character table");
        else engine::Log::warning("the character table is not a list; it is read as empty");
    }
    _rolesLoaded = true;
    _rolesDirty = false;
}

}  // namespace common
