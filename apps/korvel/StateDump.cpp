/*
 * Builds JSON snapshots of the running game for dump lines, with of() choosing the builder by
 * name. The tree dump first maps record addresses to paths with recordPaths() and then looks up
 * each object's _myInfo there, so objects and records are matched by identity, not by content. The
 * builders read program-wide instances and so show the state at the moment of the call.
 */
#include "apps/korvel/StateDump.h"

#include <map>

#include "apps/korvel/Trace.h"
#include "common/objects/SceneObject.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "zk/sound/SoundService.h"
#include "engine/Log.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace korvel {
namespace {

using Paths = StateDump::Paths;

// A path is made of child positions joined by '/': the third child of the first top-level record
// is "0/2". Null children are skipped but still use up their position. The depth limit bounds the
// recursion.
void collectPaths(const common::Record& record, const std::string& prefix, Paths& paths, int depth) {
    if (depth > common::Record::kMaxDepth) return;
    for (std::size_t i = 0; i < record.child.size(); ++i) {
        const common::Record* r = record.child[i].get();
        if (!r) continue;
        std::string path = prefix + std::to_string(i);
        paths.emplace(r, path);
        if (r->child.empty()) continue;
        path += '/';
        collectPaths(*r, path, paths, depth + 1);
    }
}

}  // namespace

Paths StateDump::recordPaths() {
    Paths paths;
    // The layout is walked before the roles, and emplace keeps an existing entry, so a record
    // found in both is listed under its layout path.
    if (common::RecordPtr root = common::ZimoTool::instance().layoutRoot()) collectPaths(*root, "", paths, 0);
    const auto& roles = common::SavedLayouts::instance().roles();
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (roles[i]) paths.emplace(roles[i].get(), "roles/" + std::to_string(i));
    return paths;
}

nlohmann::ordered_json StateDump::of(const std::string& what) {
    if (what == "tree") return tree();
    if (what == "layout") return layout();
    if (what == "store") return store();
    // Any other word ends up here; ScriptParser lets only the four known names through.
    return sounds();
}

nlohmann::ordered_json StateDump::tree() {
    const Paths paths = recordPaths();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const common::SceneObjectPtr& o : common::ZimoTool::instance().builtObjects()) {
        if (!o->isRunning()) continue;
        const engine::Rect box = o->getWorldBoundingBox();
        nlohmann::ordered_json j;
        j["type"] = o->_typeName;
        auto path = o->_myInfo ? paths.find(o->_myInfo.get()) : paths.end();
        // An object without a record, or whose record is in neither the layout nor the roles, gets
        // a null path, so the field is always present.
        j["path"] = path != paths.end() ? nlohmann::ordered_json(path->second) : nlohmann::ordered_json();
        j["box"] = {box.minX(), box.minY(), box.size.width, box.size.height};
        j["z"] = o->getLocalZOrder();
        // Seen only when every ancestor is shown too (a character of a hidden role bar is not).
        j["visible"] = o->isShownInTree();
        j["opacity"] = o->getOpacity();
        // A status of 0 is written only when the record has a "status" parameter; for other
        // objects it is left out.
        if (o->_status != 0 || (o->_myInfo && o->_myInfo->params.contains("status"))) j["status"] = o->_status;
        list.push_back(j);
    }
    return list;
}

nlohmann::ordered_json StateDump::layout() {
    const common::ZimoTool& tool = common::ZimoTool::instance();
    common::RecordPtr root = tool.layoutRoot();
    nlohmann::ordered_json j;
    j["key"] = tool.layoutKey();
    // Without a layout the key is still written, with an empty list of records.
    j["records"] = root ? common::Record::listToJson(root->child) : nlohmann::json::array();
    return j;
}

nlohmann::ordered_json StateDump::store() {
    // entries() comes ordered by namespace and then key, each key once: every namespace's keys
    // are appended to its object in one run. operator[] on an ordered object searches it key by
    // key, which made a large store quadratic to dump.
    nlohmann::ordered_json byNamespace = nlohmann::ordered_json::object();
    nlohmann::ordered_json::object_t* keys = nullptr;
    std::string namespaceName;
    for (const zk::Store::Entry& e : zk::ST().entries()) {
        const std::string ns = Trace::namespaceOf(e);
        // The pointer test covers the first entry, whose namespace could equal the still empty
        // namespaceName.
        if (!keys || ns != namespaceName) {
            namespaceName = ns;
            nlohmann::ordered_json& slot = byNamespace[ns];
            if (!slot.is_object()) slot = nlohmann::ordered_json::object();
            keys = &slot.get_ref<nlohmann::ordered_json::object_t&>();
        }
        // Copying and printing a value recurse as deep as it nests: a damaged value nested
        // thousands deep is named instead of shown.
        if (zk::TableText::deeperThan(e.value, zk::TableText::kMaxDepth)) {
            engine::Log::warning("dump store: key \"" + e.key + "\" of " + ns + " holds a value nested deeper than " +
                                 std::to_string(zk::TableText::kMaxDepth) + " levels; it is not shown");
            keys->emplace_back(e.key, kNotShown);
            continue;
        }
        // emplace_back does not look for an existing key, so this relies on entries() giving each
        // key once; a repeated key would appear twice in the dump.
        keys->emplace_back(e.key, e.value);
    }
    return byNamespace;
}

nlohmann::ordered_json StateDump::sounds() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const zk::SoundEvent& e : zk::sound().events()) {
        nlohmann::ordered_json j;
        j["t"] = Trace::roundTime(e.time);
        // update() overwrites fields of the same name, so a "t" among the sound fields would
        // replace the rounded time set above.
        j.update(Trace::soundFields(e));
        list.push_back(j);
    }
    return list;
}

}  // namespace korvel
