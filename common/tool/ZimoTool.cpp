#include "common/tool/ZimoTool.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "common/bases/BaseFurniture.h"
#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/Params.h"
#include "common/records/SavedLayouts.h"
#include "common/registry/TypeRegistry.h"
#include "common/tool/DrawOrder.h"
#include "common/tool/Placement.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/touch/TouchDispatcher.h"

namespace common {
namespace {

bool ofKind(const SceneObject& o, const std::vector<std::string>& kinds) {
    if (kinds.empty()) return true;
    return std::find(kinds.begin(), kinds.end(), o.myType()) != kinds.end();
}

}  // namespace

ZimoTool& ZimoTool::instance() {
    static ZimoTool t;
    return t;
}

ZimoTool::ZimoTool() { installPlacement(Placement::placeNode, Placement::placeNodeToFloor); }

void ZimoTool::reset() {
    _mapCells.clear();
    _mapDirty = true;
    _root.reset();
    _mainLayer.reset();
    _layoutKey.clear();
    _layout.reset();
    _built.clear();
    _reportedUnknown.clear();
}

void ZimoTool::init(const std::shared_ptr<WorldRoot>& root) {
    _root = root;
    _built.clear();
    _mapCells.clear();
    _mapDirty = true;
}

WorldRoot* ZimoTool::rootNode() const { return _root.lock().get(); }

BaseMainLayer* ZimoTool::mainLayer() const { return _mainLayer.lock().get(); }

void ZimoTool::setMainLayer(const std::shared_ptr<BaseMainLayer>& layer) { _mainLayer = layer; }

void ZimoTool::setLayout(const std::string& key, const RecordPtr& root) {
    _layoutKey = key;
    _layout = root;
}

void ZimoTool::setTypeScope(const std::string& sceneFolder, const std::string& package) {
    _sceneFolder = sceneFolder;
    _package = package;
}

// --- building ---

SceneObjectPtr ZimoTool::build(const RecordPtr& record, engine::Node* parent, const SceneObjectPtr& holder,
                               std::vector<SceneObjectPtr>& built) {
    if (!record || !parent) return nullptr;
    const TypeRegistry::Factory* factory = TypeRegistry::instance().find(_sceneFolder, _package, record->node);
    if (!factory || !*factory) {
        if (_reportedUnknown.insert(_sceneFolder + "|" + record->node).second)
            engine::Log::warning("unknown type \"" + record->node + "\" in " + _sceneFolder +
                                 ": not built; its record is kept");
        return nullptr;
    }
    SceneObjectPtr obj = (*factory)();
    if (!obj) return nullptr;
    obj->_myInfo = record;
    obj->_typeName = record->node;
    obj->setHolder(holder);
    bool ok = engine::Director::instance().runGuarded(engine::DispatchKind::Other, obj.get(), [&] {
        obj->ctor(record->params);
        if (obj->isStatic() && parent == rootNode() && !record->params.contains("z"))
            if (BaseMainLayer* layer = mainLayer(); layer && layer->_piecesTakeFloorDepth) obj->_z = -10 * obj->_position.y;
        parent->addChild(obj, obj->_z);
        obj->onRender();
        // Its record keeps its place in the mirrored furniture's unmirrored layout.
        if (obj->liesOnMirroredFurniture()) obj->setPosition(obj->mirroredPlace());
    });
    if (!ok) {
        obj->removeFromParent(true);
        return nullptr;
    }
    registerRoleHolder(*obj);
    _built.push_back(obj);
    if (obj->isItem() || obj->isRole()) _mapDirty = true;
    built.push_back(obj);
    for (const RecordPtr& c : std::vector<RecordPtr>(record->child)) build(c, obj.get(), obj, built);
    // Furniture shown mirrored mirrors the pieces built from its records with it.
    if (auto* furniture = record->child.empty() ? nullptr : dynamic_cast<BaseFurniture*>(obj.get()))
        engine::Director::instance().runGuarded(engine::DispatchKind::Other, obj.get(), [&] { furniture->mirrorRecordChildren(); });
    return obj;
}

void ZimoTool::registerRoleHolder(SceneObject& obj) {
    if (!obj._canPlaceRole) return;
    BaseMainLayer* layer = mainLayer();
    if (!layer) return;
    if (obj._tblIndex == 0) {
        if (std::optional<int> given = layer->newTableIndex()) {
            obj._tblIndex = *given;
            if (obj._myInfo) obj._myInfo->params["tblIndex"] = *given;
            layer->_roleStaticNode[obj._tblIndex] = obj.weak_from_this();
            return;
        }
        // A holder of characters needs a table index for its characters to find it again:
        // one is given once and kept in its record.
        int next = kFirstGivenTableIndex;
        for (const auto& [index, holder] : layer->_roleStaticNode) next = std::max(next, index + 1);
        std::function<void(const RecordPtr&)> scan = [&](const RecordPtr& r) {
            for (const auto& c : r->child) {
                next = std::max(next, Params::integer(c->params, "tblIndex", 0) + 1);
                scan(c);
            }
        };
        if (_layout) scan(_layout);
        // A number the location's pieces claim for themselves is skipped, so that a
        // character saved in this holder never comes back in one of those.
        if (auto reserved = layer->reservedTableIndices(); reserved && next >= reserved->first && next <= reserved->second)
            next = reserved->second + 1;
        obj._tblIndex = next;
        if (obj._myInfo) obj._myInfo->params["tblIndex"] = next;
    }
    layer->_roleStaticNode[obj._tblIndex] = obj.weak_from_this();
}

SceneObjectPtr ZimoTool::loadUI(const RecordPtr& record, engine::Node* parent, std::vector<SceneObjectPtr>* built) {
    if (!parent) parent = rootNode();
    if (!parent) return nullptr;
    SceneObjectPtr holder;
    // The world root and what holds it are no scene objects: the walk stops there.
    const engine::Node* root = rootNode();
    for (engine::Node* p = parent; p && p != root; p = p->getParent())
        if (auto* so = dynamic_cast<SceneObject*>(p)) {
            holder = std::static_pointer_cast<SceneObject>(so->shared_from_this());
            break;
        }
    std::vector<SceneObjectPtr> local;
    SceneObjectPtr obj = build(record, parent, holder, built ? *built : local);
    if (!built)
        for (auto& o : local)
            engine::Director::instance().runGuarded(engine::DispatchKind::Other, o.get(), [&] { o->initData(); });
    return obj;
}

std::vector<SceneObjectPtr> ZimoTool::loadUIByConfig(const std::vector<RecordPtr>& records, engine::Node* parent) {
    std::vector<SceneObjectPtr> built;
    std::vector<SceneObjectPtr> tops;
    for (const auto& r : records)
        if (auto o = loadUI(r, parent, &built)) tops.push_back(o);
    for (auto& o : built) engine::Director::instance().runGuarded(engine::DispatchKind::Other, o.get(), [&] { o->initData(); });
    return tops;
}

std::vector<SceneObjectPtr> ZimoTool::builtObjects() const {
    std::vector<SceneObjectPtr> out;
    for (const auto& w : _built)
        if (auto o = w.lock()) out.push_back(o);
    return out;
}

// --- saving ---

RecordPtr ZimoTool::findParentRecord(const Record* r, bool* inRoleTable) const {
    if (inRoleTable) *inRoleTable = false;
    if (!r) return nullptr;
    std::function<RecordPtr(const RecordPtr&)> walk = [&](const RecordPtr& n) -> RecordPtr {
        for (const auto& c : n->child) {
            if (c.get() == r) return n;
            if (auto found = walk(c)) return found;
        }
        return nullptr;
    };
    if (_layout)
        if (RecordPtr found = walk(_layout)) return found;
    // Things a character holds (its garment) live inside its record in the character table.
    for (const RecordPtr& role : SavedLayouts::instance().roles()) {
        if (!role) continue;
        if (RecordPtr found = walk(role)) {
            if (inRoleTable) *inRoleTable = true;
            return found;
        }
    }
    return nullptr;
}

bool ZimoTool::inSavedLayout(const RecordPtr& r) const {
    if (!r) return false;
    if (r == _layout) return true;
    const auto& roles = SavedLayouts::instance().roles();
    if (std::find(roles.begin(), roles.end(), r) != roles.end()) return true;
    return findParentRecord(r.get()) != nullptr;
}

void ZimoTool::markDirty(const SceneObject* node) { markDirty(node, true); }

void ZimoTool::markDirty(const SceneObject* node, bool named) {
    if (node && node->isRole()) {
        auto& roles = SavedLayouts::instance().roles();
        bool inTable = std::any_of(roles.begin(), roles.end(), [&](const RecordPtr& r) { return r == node->_myInfo; });
        if (inTable) {
            SavedLayouts::instance().markRolesDirty();
            return;
        }
    }
    if (_layoutKey.empty()) return;
    SavedLayouts& layouts = SavedLayouts::instance();
    if (!named || !node || !node->_myInfo) {
        layouts.markDirty(_layoutKey);
        return;
    }
    // The top-level record holding node's is its outermost holder's, as far as the scene
    // tells; the write checks that it does hold it before trusting it.
    const SceneObject* top = node;
    std::size_t depth = 0;
    for (SceneObjectPtr h = node->holder(); h; h = h->holder()) {
        if (++depth > Record::kMaxDepth) {
            // A chain of holders this long is not a layout's: every record is compared.
            layouts.markDirty(_layoutKey);
            return;
        }
        top = h.get();
    }
    layouts.markChanged(_layoutKey, node->_myInfo, top->_myInfo);
}

void ZimoTool::saveData(SceneObject& node, std::optional<engine::Vec2> pos, SceneObject* parent) {
    if (!node._myInfo) node._myInfo = Record::make(node._typeName);
    RecordPtr rec = node._myInfo;
    SceneObjectPtr holder = parent ? std::static_pointer_cast<SceneObject>(parent->shared_from_this()) : node.holder();
    if (parent) node.setHolder(holder);
    engine::Vec2 p = pos.value_or(node.savedPlace());
    // A record that goes back exactly where it was, under the same holder, is not a change:
    // nothing is marked to be stored.
    const nlohmann::json paramsBefore = rec->params;
    const nlohmann::json extraBefore = rec->extra;
    auto unchanged = [&] { return rec->params == paramsBefore && rec->extra == extraBefore; };
    rec->params["position"] = Params::fromPoint(p);
    rec->params["z"] = node.getLocalZOrder();

    if (node.isRole()) {
        // Characters live in the shared character table, tied to their holder by its
        // table index.
        auto& roles = SavedLayouts::instance().roles();
        if (std::none_of(roles.begin(), roles.end(), [&](const RecordPtr& r) { return r == rec; })) {
            // A character that a layout placed leaves the layout for the table: the
            // layout is stored again too.
            if (RecordPtr old = findParentRecord(rec.get())) {
                old->removeChild(rec.get());
                if (!_layoutKey.empty()) SavedLayouts::instance().markDirty(_layoutKey);
            }
            roles.push_back(rec);
            SavedLayouts::instance().markRolesDirty();
        }
        if (BaseMainLayer* layer = mainLayer()) layer->stampRole(*rec);
        // The pose its holder gave it comes back with it.
        if (auto* role = dynamic_cast<RoleNode*>(&node)) role->savePose();
        auto* seat = dynamic_cast<StaticNode*>(holder.get());
        if (seat && seat->_tblIndex != 0) rec->setParentId(seat->_tblIndex);
        else rec->clearParentId();
        if (!unchanged()) SavedLayouts::instance().markRolesDirty();
        return;
    }

    // A holder made in code inside a piece keeps an empty record of its own that the
    // saved layout does not hold: filing under it would take the record out of the
    // layout, and the node would be gone on the next visit. Such a holder is passed over
    // for the nearest one the layout holds. (A piece built on its own from a record of
    // its own, outside any layout, stays a target.)
    while (holder && holder->_myInfo && !inSavedLayout(holder->_myInfo) &&
           (holder->holder() || holder->_myInfo->params.empty())) {
        engine::Log::warning("\"" + holder->_typeName + "\" keeps a record outside the saved layout: \"" +
                             node._typeName + "\" is filed under its holder");
        holder = holder->holder();
    }
    RecordPtr target = holder && holder->_myInfo ? holder->_myInfo : _layout;
    if (target) fileUnder(node, target, !unchanged());
}

void ZimoTool::fileUnder(SceneObject& node, const RecordPtr& target, bool changed) {
    RecordPtr rec = node._myInfo;
    bool oldInRoles = false;
    RecordPtr old = findParentRecord(rec.get(), &oldInRoles);
    bool moved = false;
    if (old != target) {
        if (old) {
            old->removeChild(rec.get());
            if (oldInRoles) SavedLayouts::instance().markRolesDirty();
        }
        if (!target->hasChild(rec.get())) target->child.push_back(rec);
        moved = true;
    }
    // A move changes the holders' records as well as the node's.
    if (moved || changed) markDirty(&node, !moved);
}

void ZimoTool::saveOnItsWay(SceneObject& node, engine::Vec2 pos, double z) {
    if (!_layout) return;
    if (!node._myInfo) node._myInfo = Record::make(node._typeName);
    node._myInfo->params["position"] = Params::fromPoint(pos);
    node._myInfo->params["z"] = z;
    fileUnder(node, _layout, true);
}

void ZimoTool::removeData(SceneObject& node) {
    RecordPtr rec = node._myInfo;
    if (!rec) return;
    auto& roles = SavedLayouts::instance().roles();
    auto it = std::find(roles.begin(), roles.end(), rec);
    if (it != roles.end()) {
        roles.erase(it);
        SavedLayouts::instance().markRolesDirty();
    }
    bool parentInRoles = false;
    if (RecordPtr parent = findParentRecord(rec.get(), &parentInRoles)) {
        parent->removeChild(rec.get());
        if (parentInRoles) SavedLayouts::instance().markRolesDirty();
        else markDirty(nullptr);
    }
}

void ZimoTool::saveNodeInfo(SceneObject& node, const std::string& key, const nlohmann::json& value) {
    if (!node._myInfo) return;
    if (value.is_null()) node._myInfo->params.erase(key);
    else node._myInfo->params[key] = value;
    markDirty(&node);
}

void ZimoTool::updateNodeData(SceneObject& node) { node.updateNodeData(); }

// --- placing ---

void ZimoTool::installPlacement(PlaceNodeFn placeNode, PlaceFloorFn placeNodeToFloor) {
    _placeNode = std::move(placeNode);
    _placeFloor = std::move(placeNodeToFloor);
}

DynamicNode* ZimoTool::placeNode(DynamicNode* node, engine::Node* parent, const PlaceParams& params) {
    _mapDirty = true;
    return _placeNode ? _placeNode(node, parent, params) : nullptr;
}

std::optional<double> ZimoTool::placeNodeToFloor(DynamicNode* node, const PlaceParams& params, bool force) {
    _mapDirty = true;
    return _placeFloor ? _placeFloor(node, params, force) : std::nullopt;
}

const ZimoTool::Cell* ZimoTool::mapTable(const std::string& kind, long cell) {
    if (kind != "DynamicNode") return nullptr;
    WorldRoot* root = rootNode();
    if (!root) return nullptr;
    if (_mapDirty) {
        _mapDirty = false;
        _mapCells.clear();
        for (const auto& w : _built) {
            auto o = w.lock();
            if (!o || !o->isRunning() || !(o->isItem() || o->isRole()) || !o->getParent()) continue;
            const double x = root->convertToNodeSpace(o->getParent()->convertToWorldSpace(o->getPosition())).x;
            if (!std::isfinite(x)) continue;
            _mapCells[static_cast<long>(std::floor(x / kIntervalLength))].push_back({o, o->_categoryName});
        }
    }
    auto it = _mapCells.find(cell);
    return it == _mapCells.end() ? nullptr : &it->second;
}

void ZimoTool::placeNodeSide(const StaticNode& zone, DynamicNode& node) {
    WorldRoot* root = rootNode();
    if (!root || !node.getParent()) return;
    const double scale = root->getScaleX() != 0 ? root->getScaleX() : 1;
    engine::Vec2 p = getFloorPoint(node);
    const engine::Rect zoneBox = zone.getWorldBoundingBox();
    const engine::Rect nodeBox = node.getWorldBoundingBox();
    const double nodeAnchorWorldX = node.getParent()->convertToWorldSpace(node.getPosition()).x;
    const double zoneX = root->convertToNodeSpace(zoneBox.center()).x;
    if (p.x < zoneX) {
        const double r = static_cast<double>(engine::Random::instance().integer(15, 20));
        p.x = zoneX - r - (zoneBox.size.width / 2 + (nodeBox.maxX() - nodeAnchorWorldX)) / scale;
    } else {
        const double r = static_cast<double>(engine::Random::instance().integer(35, 40));
        p.x = zoneX + r + (zoneBox.size.width / 2 + (nodeAnchorWorldX - nodeBox.minX())) / scale;
    }
    // A zone at an end of the world (the yard's hamster fence starts at its left end) would
    // put the node beyond it, where no scroll shows it: it stays within the floor's ends.
    p.x = withinFloorEnds(p.x);
    node.placeFloor(p);
}

void ZimoTool::sceneMove(const engine::Node& node, int dir) {
    if (WorldRoot* root = rootNode()) root->startSceneMove(node, dir);
}

void ZimoTool::stopSceneMove(const engine::Node& node) {
    if (WorldRoot* root = rootNode()) root->stopSceneMove(node);
}

// --- the floor ---

engine::Vec2 ZimoTool::getFloorPoint(const SceneObject& node, const StaticNode*, bool bottomPoint) const {
    WorldRoot* root = rootNode();
    if (!root) return node.getPosition();
    engine::Rect box = node.getCascadeBoundingBox();
    engine::Vec2 bottomWorld{box.midX(), box.minY()};
    engine::Vec2 bottom = root->convertToNodeSpace(bottomWorld);
    engine::Vec2 anchorWorld = node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
    engine::Vec2 anchorOffset = root->convertToNodeSpace(anchorWorld) - bottom;
    // The thing's own middle stays within the floor's ends as well: what it holds may be
    // drawn well to one side of it (a gift shown beside its box), and the middle of the
    // whole would let the thing itself land past the world's end.
    const engine::Rect own = node.getWorldBoundingBox();
    const double ownMiddle = root->convertToNodeSpace({own.midX(), own.minY()}).x;
    bottom.x += withinFloorEnds(ownMiddle) - ownMiddle;
    bottom = keepOnFloor(bottom);
    return bottomPoint ? bottom : bottom + anchorOffset;
}

engine::Vec2 ZimoTool::keepOnFloor(engine::Vec2 bottom) const {
    const BaseMainLayer* layer = mainLayer();
    if (!layer) return bottom;
    const auto& poly = layer->getFloorEdgePos();
    if (poly.size() < 3) return bottom;
    bottom.x = withinFloorEnds(bottom.x);
    // Where the vertical line at x crosses the polygon's edges.
    std::vector<double> ys;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& a = poly[i];
        const auto& b = poly[(i + 1) % poly.size()];
        if ((a.x <= bottom.x && b.x >= bottom.x) || (b.x <= bottom.x && a.x >= bottom.x)) {
            if (a.x == b.x) {
                ys.push_back(a.y);
                ys.push_back(b.y);
            } else {
                double t = (bottom.x - a.x) / (b.x - a.x);
                ys.push_back(a.y + t * (b.y - a.y));
            }
        }
    }
    std::sort(ys.begin(), ys.end());
    bool inside = false;
    for (std::size_t i = 0; i + 1 < ys.size(); i += 2)
        if (bottom.y >= ys[i] && bottom.y <= ys[i + 1]) inside = true;
    if (!inside && !ys.empty()) {
        // Onto the nearest edge at that x, one unit inside.
        double best = ys[0];
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < ys.size(); ++i)
            if (std::fabs(ys[i] - bottom.y) < std::fabs(best - bottom.y)) {
                best = ys[i];
                bestIndex = i;
            }
        bool lowerEdge = bestIndex % 2 == 0;
        bottom.y = best + (lowerEdge ? 1 : -1);
    }
    return bottom;
}

double ZimoTool::withinFloorEnds(double x) const {
    const BaseMainLayer* layer = mainLayer();
    if (!layer || layer->getFloorEdgePos().size() < 3) return x;
    const auto& poly = layer->getFloorEdgePos();
    double minX = poly[0].x, maxX = poly[0].x;
    for (const auto& p : poly) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // A floor drawn past the world strip's ends (the salon's runs 20 units beyond its right
    // end) counts only up to them: what stood beyond would be cut off by the screen's edge on
    // every scroll.
    if (const WorldRoot* root = rootNode(); root && root->getScaleX() > 0 && root->myWidth > 0) {
        const double stripMin = std::max(minX, 0.0), stripMax = std::min(maxX, root->myWidth / root->getScaleX());
        if (stripMax - stripMin > 2) minX = stripMin, maxX = stripMax;
    }
    return std::clamp(x, minX + 1, maxX - 1);
}

std::optional<double> ZimoTool::getMaxPosY(const SceneObject& node) const {
    const BaseMainLayer* layer = mainLayer();
    return layer ? layer->getMaxPosY(node) : std::nullopt;
}

// --- queries ---

std::vector<SceneObject*> ZimoTool::getNodesByRect(const engine::Rect& screenRect, const std::vector<std::string>& kinds) const {
    std::vector<SceneObject*> out;
    for (const auto& w : _built) {
        auto o = w.lock();
        if (!o || !o->isRunning() || !ofKind(*o, kinds)) continue;
        if (o->getWorldBoundingBox().intersectsRect(screenRect)) out.push_back(o.get());
    }
    return out;
}

SceneObject* ZimoTool::getTouchNodeByPoint(const engine::Vec2& screenPoint, const std::vector<std::string>& kinds) const {
    WorldRoot* root = rootNode();
    if (!root) return nullptr;
    for (engine::Node* n : DrawOrder::frontToBack(root)) {
        auto* o = dynamic_cast<SceneObject*>(n);
        if (o && ofKind(*o, kinds) && o->hitTest(screenPoint)) return o;
    }
    return nullptr;
}

int ZimoTool::getNodeChildNum(const engine::Node& node) const {
    int n = 0;
    for (const auto& c : node.getChildren())
        if (auto* o = dynamic_cast<SceneObject*>(c.get()); o && (o->isItem() || o->isRole())) ++n;
    return n;
}

int ZimoTool::fingerNum() const { return engine::Director::instance().touchDispatcher().fingerCount(); }

// --- carrying and dropping ---

void ZimoTool::pickNode(DynamicNode& node) {
    if (WorldRoot* root = rootNode()) root->carry(node, -1, node.convertToWorldSpaceAR({0, 0}));
}

// Candidates go front first in the draw order of the whole world, as the child sees
// them: depth alone orders only the children of one holder. Hidden pieces keep the
// place they would be drawn at.
std::vector<StaticNode*> ZimoTool::dropCandidates(const DynamicNode& node) const {
    engine::Rect box = node.getWorldBoundingBox();
    std::vector<StaticNode*> met;
    for (const auto& w : _built) {
        auto o = w.lock();
        if (!o || !o->isStatic() || !o->isRunning() || o->_ignoreDetect) continue;
        if (o.get() == &node || node.isAncestorOf(o.get())) continue;
        auto* piece = static_cast<StaticNode*>(o.get());
        if (piece->getInteractiveBox().intersectsRect(box)) met.push_back(piece);
    }
    std::vector<StaticNode*> out;
    if (met.empty()) return out;
    for (SceneObject* o : sortByPriority(std::vector<SceneObject*>(met.begin(), met.end())))
        out.push_back(static_cast<StaticNode*>(o));
    return out;
}

std::vector<SceneObject*> ZimoTool::sortByPriority(std::vector<SceneObject*> list, const SceneObject* node) const {
    if (node)
        std::erase_if(list, [&](SceneObject* o) { return o == node || node->isAncestorOf(o); });
    std::vector<SceneObject*> out;
    if (list.empty()) return out;
    for (engine::Node* n : DrawOrder::frontToBack(rootNode(), true))
        if (auto it = std::find(list.begin(), list.end(), n); it != list.end()) {
            out.push_back(*it);
            list.erase(it);
        }
    out.insert(out.end(), list.begin(), list.end());  // outside the world root: last
    return out;
}

void ZimoTool::dropNode(DynamicNode& node) {
    auto self = std::static_pointer_cast<DynamicNode>(node.shared_from_this());
    bool placed = false;
    engine::Director::instance().runGuarded(engine::DispatchKind::Touch, &node,
                                            [&] { placed = node.dropBeforePieces(); });
    if (placed || !node.getParent()) return;
    std::vector<StaticNode*> raw = dropCandidates(node);
    std::vector<std::weak_ptr<engine::Node>> candidates;
    for (StaticNode* p : raw) candidates.push_back(p->weak_from_this());
    for (auto& w : candidates) {
        auto piece = std::dynamic_pointer_cast<StaticNode>(w.lock());
        if (!piece || !piece->isRunning()) continue;
        bool taken = false;
        engine::Director::instance().runGuarded(engine::DispatchKind::Touch, piece.get(),
                                                [&] { taken = piece->staticJudgeNode(node); });
        if (taken) return;
        if (!node.getParent()) return;  // the piece took it away after all
    }
    PlaceParams params;
    params.pos = getFloorPoint(node);
    placeNodeToFloor(&node, params);
}

// --- things shown away from their holder ---

namespace {

// The holder's point in world-root units: through the screen once the holder hangs in
// the world, else through its place on the parent it is being built for.
engine::Vec2 rootPointOf(const WorldRoot& root, const engine::Node& holder, const engine::Vec2& point) {
    if (holder.getParent()) return root.convertToNodeSpace(holder.convertToWorldSpace(point));
    return holder.getNodeToParentTransform().apply(point);
}

}  // namespace

void ZimoTool::changeParentToRootNode(DynamicNode& node, StaticNode& holder, const engine::Vec2& point, bool atBuild) {
    WorldRoot* root = rootNode();
    if (!root || !node.getParent()) return;
    const engine::Vec2 at = rootPointOf(*root, holder, point);
    // Drawn among the floor's things by the depth of its bottom, as the floor's own are.
    const double bottom = root->convertToNodeSpace({0, node.getBottomY()}).y;
    node.changeParentKeepingWorld(root, -10 * bottom);
    node.setPosition(at);
    node.setHolder(std::static_pointer_cast<SceneObject>(holder.shared_from_this()));
    markMapTableDirty();
    if (!atBuild) saveData(node, point, &holder);
}

std::shared_ptr<engine::Sprite> ZimoTool::childToMainLayerBg(const std::string& picture, const SceneObject& holder,
                                                             const engine::Vec2& point, double scale, double z) {
    WorldRoot* root = rootNode();
    if (!root) return nullptr;
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(rootPointOf(*root, holder, point));
    sprite->setScale(scale);
    root->addChild(sprite, z);
    return sprite;
}

}  // namespace common
