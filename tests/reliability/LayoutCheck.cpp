#include "reliability/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "common/bars/RoleBar.h"
#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/SceneObject.h"
#include "common/objects/StaticNode.h"
#include "common/records/Record.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace reliability {
namespace {

using common::Record;
using common::RecordPtr;
using common::SceneObject;

// The records with the values a piece writes in memory in every frame and stores at a
// moment of its own taken out (the garage maze's ball place, stored when the ball comes to
// rest): the store may lag them while they change.
void dropValuesStoredLater(nlohmann::json& records) {
    if (!records.is_array()) return;
    for (nlohmann::json& r : records) {
        if (!r.is_object()) continue;
        auto node = r.find("node");
        auto params = r.find("params");
        if (node != r.end() && *node == "S_library_door" && params != r.end() && params->is_object())
            params->erase("ballIniPos");
        if (auto child = r.find("child"); child != r.end()) dropValuesStoredLater(*child);
    }
}

// Where a record was found: the record whose child list holds it (nullptr: the top of
// the character table).
struct Place {
    const Record* parent;
};

// Every place of every record below the layout root and in the character table, by
// identity. A record met again below itself would loop: it is noted once and not entered.
class RecordIndex {
public:
    RecordIndex(const RecordPtr& layoutRoot, const std::vector<RecordPtr>& roles, std::vector<std::string>& problems)
        : _problems(problems) {
        if (layoutRoot) walk(*layoutRoot);
        for (const RecordPtr& r : roles) {
            if (!r) continue;
            _places[r.get()].push_back({nullptr});
            _inRoleTable.insert(r.get());
            walk(*r);
        }
    }
    const std::vector<Place>& placesOf(const Record* r) const {
        static const std::vector<Place> none;
        auto it = _places.find(r);
        return it == _places.end() ? none : it->second;
    }
    bool inRoleTable(const Record* r) const { return _inRoleTable.count(r) != 0; }
    // Records found in more than one place.
    std::vector<const Record*> duplicates() const {
        std::vector<const Record*> out;
        for (const auto& [r, places] : _places)
            if (places.size() > 1) out.push_back(r);
        // In the order of their addresses, as a run reports them again.
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    void walk(const Record& r) {
        if (!_open.insert(&r).second) {
            _problems.push_back("record \"" + r.node + "\" holds itself below its own children");
            return;
        }
        for (const RecordPtr& c : r.child)
            if (c) {
                _places[c.get()].push_back({&r});
                walk(*c);
            }
        _open.erase(&r);
    }

    // Hashed: a layout of a few hundred records is indexed after every burst of play.
    std::unordered_map<const Record*, std::vector<Place>> _places;
    std::unordered_set<const Record*> _inRoleTable;
    std::unordered_set<const Record*> _open;
    std::vector<std::string>& _problems;
};

void collectObjects(engine::Node* n, std::vector<SceneObject*>& out) {
    if (auto* o = dynamic_cast<SceneObject*>(n)) out.push_back(o);
    for (const auto& c : n->getChildren()) collectObjects(c.get(), out);
}

// Every live scene object, once each in the order of their addresses: those the scene
// tool built that still run, and any other in the running scene.
std::vector<SceneObject*> liveObjects() {
    std::vector<SceneObject*> found;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->isRunning()) found.push_back(o.get());
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) collectObjects(scene, found);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::string nameOf(const engine::Node& n) {
    auto* o = dynamic_cast<const SceneObject*>(&n);
    return o && !o->_typeName.empty() ? o->_typeName : n.typeName();
}

// The type, the place and the scene objects it stands in, innermost first.
std::string describe(const SceneObject& o) {
    char at[64];
    std::snprintf(at, sizeof at, " at (%.1f, %.1f)", o.getPositionX(), o.getPositionY());
    std::string text = "\"";
    text += nameOf(o);
    text += "\"";
    text += at;
    for (const engine::Node* p = o.getParent(); p && dynamic_cast<const SceneObject*>(p); p = p->getParent())
        text += " in \"" + nameOf(*p) + "\"";
    return text;
}

// A character's record in the table names the holder it is rebuilt in: the piece with
// its parentId, or the world root.
const engine::Node* rebuiltHolder(const Record& r, const common::BaseMainLayer& layer, const engine::Node* root) {
    if (!r.hasParentId()) return root;
    auto it = layer._roleStaticNode.find(r.parentId());
    if (it == layer._roleStaticNode.end()) return root;
    auto holder = it->second.lock();
    return holder ? holder.get() : root;
}

void checkObject(const SceneObject& o, const RecordIndex& index, const RecordPtr& layoutRoot,
                 std::vector<std::string>& problems) {
    const Record* rec = o._myInfo.get();
    const std::vector<Place>& places = index.placesOf(rec);
    common::SceneObjectPtr holder = o.holder();
    if (places.size() != 1) {
        problems.push_back(describe(o) + ": its record is in the saved layout " + std::to_string(places.size()) +
                           " times");
        return;
    }
    if (index.inRoleTable(rec)) {
        const common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer();
        const common::WorldRoot* root = common::ZimoTool::instance().rootNode();
        if (!layer) return;
        // A character waiting in the role bar stands in no location and no holder.
        const common::RoleBar* bar = layer->roleBar();
        if (bar && bar->holds(o)) {
            if (rec->hasSceneId() || rec->hasParentId())
                problems.push_back(describe(o) + ": it stands in the role bar but its character record names scene " +
                                   std::to_string(rec->sceneId(-1)) + ", holder " + std::to_string(rec->parentId(-1)));
            return;
        }
        if (rec->sceneId(-1) != layer->_sceneId)
            problems.push_back(describe(o) + ": its character record names scene " +
                               std::to_string(rec->sceneId(-1)) + ", not " + std::to_string(layer->_sceneId));
        const engine::Node* expected = holder ? static_cast<const engine::Node*>(holder.get()) : root;
        if (rebuiltHolder(*rec, *layer, root) != expected)
            problems.push_back(describe(o) + ": its character record would put it back under another holder (parentId " +
                               (rec->hasParentId() ? std::to_string(rec->parentId()) : std::string("none")) + ")");
        return;
    }
    const Record* expectedParent = holder && holder->_myInfo ? holder->_myInfo.get() : layoutRoot.get();
    if (places.front().parent != expectedParent) {
        const Record* at = places.front().parent;
        problems.push_back(describe(o) + ": its record is under \"" + (at ? at->node : std::string("?")) +
                           "\", not under its holder " + (holder ? describe(*holder) : std::string("the world root")));
    }
}

// Runs read on the store switched to the shared namespace.
template <class Read>
auto inShared(Read read) {
    zk::Store& st = zk::ST();
    const bool was = st.isCommon();
    st.setCommon(true);
    auto value = read(st);
    st.setCommon(was);
    return value;
}

nlohmann::json readShared(const std::string& key, bool text) {
    std::optional<nlohmann::json> value =
        inShared([&](zk::Store& st) { return text ? st.getTableText(key) : st.getTable(key); });
    return value ? std::move(*value) : nlohmann::json();
}

std::optional<std::string> storedTextShared(const std::string& key, zk::Store::Kind kind) {
    return inShared([&](zk::Store& st) { return st.getStoredText(key, kind); });
}

// A table read back from its stored text, as the store's getters read it: nothing (null)
// for no text, a text that is not JSON, or one that is not a table.
nlohmann::json decoded(const std::optional<std::string>& text) {
    if (!text) return nlohmann::json();
    std::optional<nlohmann::json> table = zk::TableText::decode(*text);
    return table && table->is_structured() ? std::move(*table) : nlohmann::json();
}

std::optional<std::string> encoded(const nlohmann::json& table) { return zk::TableText::encode(table); }

}  // namespace

std::vector<std::string> LayoutCheck::problems() {
    std::vector<std::string> out;
    common::ZimoTool& zt = common::ZimoTool::instance();
    RecordPtr layoutRoot = zt.layoutRoot();
    if (!layoutRoot) {
        out.push_back("the running location has no saved layout");
        return out;
    }
    const std::vector<RecordPtr>& roles = common::SavedLayouts::instance().roles();
    RecordIndex index(layoutRoot, roles, out);
    for (const Record* r : index.duplicates())
        out.push_back("record \"" + r->node + "\" is in the saved layout " + std::to_string(index.placesOf(r).size()) +
                      " times");
    for (SceneObject* o : liveObjects())
        if (o->_myInfo) checkObject(*o, index, layoutRoot, out);

    // Once a frame has passed, the store holds what memory holds: the same texts, or where
    // they differ, the same records read back.
    if (!common::SavedLayouts::instance().isDirty(zt.layoutKey()) &&
        !inMemoryText().same(storedText(zt.layoutKey()))) {
        Records memory = inMemory();
        Records disk = stored(zt.layoutKey());
        dropValuesStoredLater(memory.layout);
        dropValuesStoredLater(disk.layout);
        if (memory.layout != disk.layout)
            out.push_back("the stored layout lags the one in memory: " + firstDifference(disk.layout, memory.layout));
        if (memory.roles != disk.roles)
            out.push_back("the stored character table lags the one in memory: " +
                          firstDifference(disk.roles, memory.roles));
    }
    return out;
}

LayoutCheck::Records LayoutCheck::inMemory() {
    RecordPtr root = common::ZimoTool::instance().layoutRoot();
    return {root ? Record::listToJson(root->child) : nlohmann::json::array(),
            Record::listToJson(common::SavedLayouts::instance().roles())};
}

LayoutCheck::Records LayoutCheck::stored(const std::string& layoutKey) {
    nlohmann::json roles = readShared(common::SavedLayouts::kRoleTableKey, true);
    return {readShared(common::SavedLayouts::storeKey(layoutKey), false),
            roles.is_null() ? nlohmann::json::array() : roles};
}

LayoutCheck::Texts LayoutCheck::inMemoryText() {
    const Records memory = inMemory();
    return {encoded(memory.layout), encoded(memory.roles)};
}

LayoutCheck::Texts LayoutCheck::storedText(const std::string& layoutKey) {
    return {storedTextShared(common::SavedLayouts::storeKey(layoutKey), zk::Store::Kind::Table),
            storedTextShared(common::SavedLayouts::kRoleTableKey, zk::Store::Kind::Text)};
}

LayoutCheck::Records LayoutCheck::readBack(const Texts& stored) {
    nlohmann::json roles = decoded(stored.roles);
    return {decoded(stored.layout), roles.is_null() ? nlohmann::json::array() : std::move(roles)};
}

std::string LayoutCheck::firstDifference(const nlohmann::json& expected, const nlohmann::json& actual) {
    nlohmann::json patch = nlohmann::json::diff(expected, actual);
    if (patch.empty()) return "";
    std::string text = patch.front().dump();
    // Name the top-level record the change is in.
    const std::string path = patch.front().value("path", "");
    const std::size_t second = path.find('/', 1);
    if (expected.is_array() && second != std::string::npos) {
        const nlohmann::json::json_pointer top(path.substr(0, second));
        if (expected.contains(top) && expected[top].is_object())
            text = "in record \"" + expected[top].value("node", "?") + "\": " + text;
    }
    if (text.size() > 400) text = text.substr(0, 400) + "...";
    return text + (patch.size() > 1 ? " and " + std::to_string(patch.size() - 1) + " more changes" : "");
}

}  // namespace reliability
