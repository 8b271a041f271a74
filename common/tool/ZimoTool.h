#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/objects/PlaceParams.h"
#include "common/records/Record.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace common {

class BaseMainLayer;
class DynamicNode;
class SceneObject;
class StaticNode;
class WorldRoot;
using SceneObjectPtr = std::shared_ptr<SceneObject>;

// The scene tool: builds scene objects from records, saves them, places them, and
// answers questions about the running location. One instance; the running main layer
// and its world root are set when a location is built.
class ZimoTool {
public:
    static ZimoTool& instance();
    // Forgets the running location (tests).
    void reset();

    // --- the running location ---
    void init(const std::shared_ptr<WorldRoot>& root);
    WorldRoot* rootNode() const;
    std::shared_ptr<WorldRoot> rootNodePtr() const { return _root.lock(); }
    BaseMainLayer* mainLayer() const;
    void setMainLayer(const std::shared_ptr<BaseMainLayer>& layer);
    // The layout in use: its key and root record (the world root's record).
    void setLayout(const std::string& key, const RecordPtr& root);
    const std::string& layoutKey() const { return _layoutKey; }
    RecordPtr layoutRoot() const { return _layout; }
    // Where types are looked up: the running scene's folder and package.
    void setTypeScope(const std::string& sceneFolder, const std::string& package);
    const std::string& sceneFolder() const { return _sceneFolder; }
    const std::string& package() const { return _package; }

    // --- building ---
    // Builds the record and its children under parent (the world root when null) and
    // returns the object; nothing is saved. initData of the new objects runs at once
    // unless the caller collects them (the main layer's build runs them all at the end).
    // An unknown type builds nothing, logs once, and its record stays untouched.
    SceneObjectPtr loadUI(const RecordPtr& record, engine::Node* parent,
                          std::vector<SceneObjectPtr>* built = nullptr);
    std::vector<SceneObjectPtr> loadUIByConfig(const std::vector<RecordPtr>& records, engine::Node* parent);
    // Objects built so far in this location, in build order (for tests and scripts).
    std::vector<SceneObjectPtr> builtObjects() const;
    // A piece made in code, without a record, joins the built objects: it is offered
    // drops like the layout's pieces.
    void addBuilt(const SceneObjectPtr& obj) { _built.push_back(obj); }

    // --- saving ---
    // Files the object's record under its holder's record (default: the scene object
    // that holds it now) at pos (default: where it stands), moving it out of any other
    // record; a character's record goes to the character table with the holder's table
    // index as parentId.
    void saveData(SceneObject& node, std::optional<engine::Vec2> pos = std::nullopt, SceneObject* parent = nullptr);
    // Files an item that is still on its way to the floor (handed out by a machine, spat
    // out) on the floor, at the place it is going and the depth it will have there,
    // whatever holds it now, so that a location left before it arrives keeps it where it
    // was going. Its landing files it again.
    void saveOnItsWay(SceneObject& node, engine::Vec2 pos, double z);
    // Deletes the record from the saved layout; the node stays for the caller to remove.
    void removeData(SceneObject& node);
    // Writes one params key (null removes it) and stores.
    void saveNodeInfo(SceneObject& node, const std::string& key, const nlohmann::json& value);
    void updateNodeData(SceneObject& node);
    // Asks for the layout (or the character table) holding node's record to be stored.
    // node names the record that changed: the frame's write may compare only the top-level
    // record holding it. A change to any record outside node's record and its children (its
    // holder's, another object's, a record moved from one holder to another) is marked
    // without a node (nullptr), which has every record compared.
    void markDirty(const SceneObject* node);
    // The record that holds r in its child list, or nullptr.
    // inRoleTable tells whether that holder lies in the character table.
    RecordPtr findParentRecord(const Record* r, bool* inRoleTable = nullptr) const;
    // Whether r is the layout's root, a character of the table, or lies inside either.
    bool inSavedLayout(const RecordPtr& r) const;

    // --- placing ---
    using PlaceNodeFn = std::function<DynamicNode*(DynamicNode*, engine::Node*, const PlaceParams&)>;
    using PlaceFloorFn = std::function<std::optional<double>(DynamicNode*, const PlaceParams&, bool)>;
    DynamicNode* placeNode(DynamicNode* node, engine::Node* parent, const PlaceParams& params);
    std::optional<double> placeNodeToFloor(DynamicNode* node, const PlaceParams& params, bool force = false);
    // Puts node on the floor beside the zone, not in it: on the side of the zone's middle
    // its floor point lies on, its near edge 15 to 20 units clear of the zone on the
    // left and 35 to 40 on the right (at random), within the floor's ends.
    void placeNodeSide(const StaticNode& zone, DynamicNode& node);
    // A dragged fixture scrolls the world in dir (1 right, -1 left) until stopped.
    void sceneMove(const engine::Node& node, int dir);
    void stopSceneMove(const engine::Node& node);
    // Replaces the two placement operations for the rest of the run.
    void installPlacement(PlaceNodeFn placeNode, PlaceFloorFn placeNodeToFloor);

    // --- the floor ---
    // The landing point below node, in world-root units: its bottom centre, x kept in the
    // floor polygon's x range, moved onto the polygon when outside; the anchor position
    // for that bottom (bottomPoint: the bottom point itself).
    engine::Vec2 getFloorPoint(const SceneObject& node, const StaticNode* piece = nullptr, bool bottomPoint = false) const;
    // A bottom point (world-root units) kept on the floor polygon the same way: x within
    // its x range, moved onto the polygon when outside; unchanged without a polygon.
    engine::Vec2 keepOnFloor(engine::Vec2 bottom) const;
    // x (world-root units) kept inside the floor polygon's x range, as far as it lies
    // within the world strip, one unit in from its ends; x itself when the location has no
    // floor polygon.
    double withinFloorEnds(double x) const;
    // The highest y at which node may land, or nothing.
    std::optional<double> getMaxPosY(const SceneObject& node) const;

    // --- queries ---
    // Objects of the families ("StaticNode", "DynamicNode", "RoleNode"; empty = all)
    // whose screen boxes meet a screen rect.
    std::vector<SceneObject*> getNodesByRect(const engine::Rect& screenRect, const std::vector<std::string>& kinds = {}) const;
    // The front-most object of the families under a screen point.
    SceneObject* getTouchNodeByPoint(const engine::Vec2& screenPoint, const std::vector<std::string>& kinds = {}) const;
    // The x index of the live movable items ("DynamicNode", characters included): cell
    // c holds those whose world-root x lies in [c, c + 1) x getIntervalLength(). Null
    // for an empty cell or another kind. The index follows builds, placements, carries
    // and releases; a lookup after a change re-files the items once.
    // Each entry keeps the item's category, read at filing, so a lookup can pass over
    // the kinds it does not want without touching the items.
    struct CellEntry {
        std::weak_ptr<SceneObject> node;
        std::string category;
    };
    using Cell = std::vector<CellEntry>;
    const Cell* mapTable(const std::string& kind, long cell);
    static constexpr double kIntervalLength = 200;
    double getIntervalLength() const { return kIntervalLength; }
    void markMapTableDirty() { _mapDirty = true; }
    // Items and characters among node's children.
    int getNodeChildNum(const engine::Node& node) const;
    // Fingers down now.
    int fingerNum() const;

    // --- carrying and dropping ---
    // Lifts a node from code as if a finger took it.
    void pickNode(DynamicNode& node);
    // Lets a let-go node find its own place first (its dropBeforePieces), then offers it to
    // the pieces it meets, by priority, then the floor.
    void dropNode(DynamicNode& node);
    // The pieces a node would be offered to, in order.
    std::vector<StaticNode*> dropCandidates(const DynamicNode& node) const;
    // Hangs a thing that stands on holder (point: its place in the holder's units) from
    // the world root at that place, drawn among the floor's things by its depth, while
    // the holder stays its holder: its record stays under the holder at that point and
    // the holder gets its pick-up calls. At build the record is already there.
    void changeParentToRootNode(DynamicNode& node, StaticNode& holder, const engine::Vec2& point, bool atBuild = false);
    // A picture on the world root at the holder's point, at scale and z; the holder may
    // still be on its way to the world root (made in its build).
    std::shared_ptr<engine::Sprite> childToMainLayerBg(const std::string& picture, const SceneObject& holder,
                                                       const engine::Vec2& point, double scale, double z);
    // Orders objects the way drops are offered to them, front first; node is the one
    // being dropped (it and what it holds are never part of the order).
    std::vector<SceneObject*> sortByPriority(std::vector<SceneObject*> list, const SceneObject* node = nullptr) const;

    // Table indices the framework gives to holders of characters that have none start
    // here (lower ones are the locations' own: 1 is the floor).
    static constexpr int kFirstGivenTableIndex = 100;

private:
    ZimoTool();
    void registerRoleHolder(SceneObject& obj);
    // markDirty(node); named tells whether only node's record and its children changed.
    void markDirty(const SceneObject* node, bool named);
    // Moves node's record into target's child list, out of any other record; the layout
    // is marked to be stored when the record moved or changed.
    void fileUnder(SceneObject& node, const RecordPtr& target, bool changed);
    SceneObjectPtr build(const RecordPtr& record, engine::Node* parent, const SceneObjectPtr& holder,
                         std::vector<SceneObjectPtr>& built);

    std::weak_ptr<WorldRoot> _root;
    std::weak_ptr<BaseMainLayer> _mainLayer;
    std::string _layoutKey;
    RecordPtr _layout;
    std::string _sceneFolder;
    std::string _package;
    std::vector<std::weak_ptr<SceneObject>> _built;
    // The unknown types already reported (scene folder and type), so each is said once a session.
    std::set<std::string> _reportedUnknown;
    PlaceNodeFn _placeNode;
    PlaceFloorFn _placeFloor;
    std::map<long, Cell> _mapCells;
    bool _mapDirty = true;
};

}  // namespace common
