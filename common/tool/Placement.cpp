#include "common/tool/Placement.h"

#include <cmath>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "zk/core/PlanHandle.h"
#include "zk/sound/SoundService.h"

namespace common {
namespace {

// A node that was let go: gone from every tree or already cleaned up.
bool released(const DynamicNode* node) { return !node || node->isCleanedUp(); }

double worldY(const engine::Node& n) {
    return n.getParent() ? n.getParent()->convertToWorldSpace(n.getPosition()).y : n.getPositionY();
}

}  // namespace

double Placement::fallTime(double height, std::optional<double> timeFactor) {
    if (height < 0) return 0.1;
    double t = height / 600.0;
    if (timeFactor) t *= *timeFactor;
    return t;
}

std::optional<double> Placement::placeNodeToFloor(DynamicNode* node, const PlaceParams& params, bool force) {
    if (released(node) || !node->getParent()) return std::nullopt;
    ZimoTool& zt = ZimoTool::instance();
    BaseMainLayer* layer = zt.mainLayer();
    if (!layer) return std::nullopt;
    auto keep = std::static_pointer_cast<DynamicNode>(node->shared_from_this());
    // The landing sets the node's place outright; a little jump still under way (a move
    // by) would leave it off that place.
    node->stopActionByTag(ActionFn::kJumpTag);
    engine::Vec2 pos = params.pos.value_or(zt.getFloorPoint(*node));
    std::optional<double> garmentZ;

    // The DIY room's landing band and the garments' landing height.
    if (layer->_sceneId == kDiyRoomSceneId) {
        if (auto maxY = zt.getMaxPosY(*node); maxY && pos.y > *maxY) pos.y = *maxY;
        double d = Tool::getChangeAnchorOffset(*node, {0.5, 0}).y;
        if (pos.y - d < 20) {
            bool garment = node->_categoryName == "d_clothes";
            pos.y = (garment ? 35 : 20) + d;
            if (garment) {
                node->setPositionY(pos.y);
                garmentZ = -10 * (pos.y + (node->getBottomY() - worldY(*node)));
                if (node->_myInfo) node->_myInfo->params["z"] = *garmentZ;
            }
        }
    }

    node->setScale(node->_size);
    engine::Node* floor = layer->getFloorNode(node);
    if (!floor) return std::nullopt;
    double z = garmentZ.value_or(-10 * (pos.y + (node->getBottomY() - worldY(*node))));
    engine::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    // A node that stood in its holder and now goes down to the floor belongs to the floor:
    // its record is filed with the floor's, in the floor's units. (One that hangs from the
    // world root for a holder that keeps it stays that holder's.)
    const bool leavesHolder = node->holder().get() == node->getParent();
    node->changeParent(floor, z);
    node->setPosition(floor->convertToNodeSpace(world));
    if (leavesHolder) {
        node->setHolder(nullptr);
        // The pose was the holder's: on the floor a character stands, so that a child can
        // seat it or lay it down somewhere else.
        if (auto* role = dynamic_cast<RoleNode*>(node)) role->standUp();
    }

    double height = node->getPositionY() - pos.y;
    double time = fallTime(height, params.timeFactor);
    if (time > 0.25 && !params.noSnd) zk::soundEffect().play(kFallSound);
    node->_floorIndex = 0;
    if (!params.noIgnore) node->_ignoreTouch = true;

    if (!force) {
        bool noIgnore = params.noIgnore;
        std::weak_ptr<engine::Node> weak = keep;
        auto landing = engine::CallFunc::create([weak, height] {
            auto n = std::dynamic_pointer_cast<DynamicNode>(weak.lock());
            if (!n) return;
            n->playClickSound(3, height);
            Tool::loadCommonFloorPar(*n);
            n->updateNodeData();
        });
        auto unlock = engine::CallFunc::create([weak, noIgnore] {
            auto n = std::dynamic_pointer_cast<DynamicNode>(weak.lock());
            if (n && !noIgnore) n->_ignoreTouch = false;
        });
        node->_placeNodeAction = node->runAction(engine::Sequence::create(
            {engine::MoveTo::create(time, pos), landing, engine::JumpTo::create(0.2, pos, 20, 1), unlock}));
        if (node->isRole()) {
            zk::PlanHandle::start(*node, [weak, pos] {
                if (auto r = std::dynamic_pointer_cast<RoleNode>(weak.lock())) r->detectZimoMirror(pos);
            }, time + 0.2);
        }
    } else {
        node->updateNodeData();
    }
    if (!params.noSave) zt.saveData(*node, pos);
    return time;
}

DynamicNode* Placement::placeNode(DynamicNode* node, engine::Node* parent, const PlaceParams& params) {
    if (released(node)) return nullptr;
    ZimoTool& zt = ZimoTool::instance();
    if (!parent || parent->isCleanedUp()) parent = zt.rootNode();
    if (!parent) return nullptr;
    auto keep = std::static_pointer_cast<DynamicNode>(node->shared_from_this());
    auto* parentObject = dynamic_cast<SceneObject*>(parent);
    double parentSize = parentObject && parentObject->_size != 0 ? parentObject->_size : 1;

    node->changeParent(parent, params.z);
    if (parentObject) node->setHolder(std::static_pointer_cast<SceneObject>(parentObject->shared_from_this()));
    else node->setHolder(nullptr);

    double size = params.size.value_or(node->_size);
    node->setScale(size / parentSize);
    if (!params.noIgnore) node->_ignoreTouch = true;
    // On mirrored furniture the saved place is the one in the unmirrored layout
    // (savedPlace), measured at the size the node has there.
    node->updateNodeData();

    bool keepLocked = params.noIgnore || node->_noIgnore;
    if (params.high == 0) {
        if (!keepLocked) node->_ignoreTouch = false;
    } else {
        std::weak_ptr<engine::Node> weak = keep;
        auto unlock = engine::CallFunc::create([weak, keepLocked] {
            auto n = std::dynamic_pointer_cast<DynamicNode>(weak.lock());
            if (n && !keepLocked) n->_ignoreTouch = false;
        });
        node->_placeNodeAction = node->runAction(
            engine::Sequence::create({engine::JumpBy::create(0.2, {0, 0}, params.high, 1), unlock}));
    }
    if (!params.noSave) zt.saveData(*node);
    return node;
}

}  // namespace common
