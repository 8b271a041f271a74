/*
 * Hangs mugs on three hooks and passes other drops on to the cabinet. staticJudgeNode tries
 * placeNodeToShelf first, which recounts the hooks, picks one and runs the hanging move; the end
 * of that move calls shakeAction, which sets the hung items swinging. hang() on the way in and
 * unhang() in nodeTouchBegan must stay a pair for D_cup. The hooks in use are worked out from the
 * children each time, so taking a mug away needs no bookkeeping.
 */
#include "locations/korvel_mall/app/select/node/S_coffee_shelf.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "locations/korvel_mall/com/node/D_cup.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "zk/actions/A.h"

namespace korvel_mall {

void S_coffee_shelf::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_coffee_shelf";
}

void S_coffee_shelf::loadOther() {
    setContentSize({134, 54});
    // Each hook is two pictures with the mug between them: back at 0, a hung mug at 1, the board
    // at 50 and the hook's front at 3000, so the mug seems to hang through the hook.
    for (const Hook& hook : kHooks) {
        auto back = engine::Sprite::create("select/4/static/coffee/shelf_1.png");
        back->setPosition(hook.picture);
        addChild(back, 0);
        auto front = engine::Sprite::create("select/4/static/coffee/shelf_2.png");
        front->setPosition(hook.picture);
        addChild(front, 3000);
    }
    auto board = engine::Sprite::create("select/4/static/coffee/shelf.png");
    board->setPosition(64, 44);
    addChild(board, 50);
}

void S_coffee_shelf::countVacancys() {
    _vacancys.fill(0);
    for (const auto& c : getChildren()) {
        auto* item = dynamic_cast<common::SceneObject*>(c.get());
        if (!item || item->myType().empty()) continue;
        // One child takes at most one hook. The hang points 12, 56 and 94 lie at least 38 apart,
        // so a reach of 10 cannot match two: a child at x 60 is 4 from the middle hook and marks
        // that one.
        for (std::size_t i = 0; i < kHooks.size(); ++i)
            if (_vacancys[i] == 0 && std::abs(kHooks[i].hangX - item->getPositionX()) < kHookReach) {
                _vacancys[i] = 1;
                break;
            }
    }
}

int S_coffee_shelf::nearestFreeHook(double x) const {
    int best = -1;
    for (std::size_t i = 0; i < kHooks.size(); ++i) {
        if (_vacancys[i] != 0) continue;
        // The strict comparison keeps the earlier hook on a tie. For x 43 with all hooks free the
        // distances are 22, 21 and 59, so the middle hook wins; if that is taken, the first one
        // does.
        if (best < 0 || std::abs(kHooks[i].catchX - x) < std::abs(kHooks[best].catchX - x)) best = static_cast<int>(i);
    }
    return best;
}

bool S_coffee_shelf::placeNodeToShelf(common::DynamicNode& node) {
    const engine::Vec2 p = referencePoint(node);
    // Only the sideways position is tested, and nothing has been changed yet when either check
    // here fails, so the caller can still offer the item to the cabinet.
    if (!(p.x > 0 && p.x < getContentSize().width)) return false;
    countVacancys();
    const int hook = nearestFreeHook(p.x);
    if (hook < 0) return false;
    _vacancys[hook] = 1;
    if (auto* cup = dynamic_cast<D_cup*>(&node)) cup->hang();
    const double x = kHooks[hook].hangX;
    common::PlaceParams params;
    // The move ends 10 lower, at y 2.7, but x stays at hangX, and that is what countVacancys looks
    // for afterwards.
    params.pos = engine::Vec2{x, kHangY};
    params.z = kHungZ;
    params.high = 0;
    node.placeNode(this, params);
    // This comes after placeNode, which is given the resting depth of 1. For the 0.2 seconds of
    // the move the item passes in front of the board but still behind the hooks' fronts.
    node.setLocalZOrder(kLiftZ);
    std::weak_ptr<engine::Node> weakItem = node.weak_from_this();
    std::weak_ptr<engine::Node> weakShelf = weak_from_this();
    // The hanging is the mug's placing move (a finger that takes it on the way stops it); it
    // ends dropped onto the hook, 10 below the hanging point, and its record is written there,
    // where it rests.
    node._placeNodeAction = zk::A::at(&node, {{"union", {"rotateTo", kHangTime, kHangAngle}, {"moveTo", kHangTime, engine::Vec2{x, kHangY}}},
                      {"fn", [weakItem, weakShelf] {
                           // The item has reached the hanging point: it drops back to depth 1,
                           // behind the board, before the last short fall, and the shelf shakes as
                           // that fall begins.
                           auto item = weakItem.lock();
                           if (item) item->setLocalZOrder(kHungZ);
                           if (auto s = std::dynamic_pointer_cast<S_coffee_shelf>(weakShelf.lock())) s->shakeAction();
                       }},
                      {"moveBy", 0.05, engine::Vec2{0, -10}},
                      {"fn", [weakItem] {
                           if (auto item = std::dynamic_pointer_cast<common::DynamicNode>(weakItem.lock())) item->updateNodeData();
                       }}});
    return true;
}

void S_coffee_shelf::shakeAction() {
    // The moves below are relative and sum to zero (-4, 6, -4, 2), so the shelf ends where it
    // began; a second shake would overlap the first, so it is refused until the flag clears after
    // 0.38 seconds.
    if (_shakeing) return;
    _shakeing = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"moveBy", 0.15, engine::Vec2{0, -4}},
                     {"moveBy", 0.1, engine::Vec2{0, 6}},
                     {"moveBy", 0.08, engine::Vec2{0, -4}},
                     {"moveBy", 0.05, engine::Vec2{0, 2}},
                     {"fn", [weak] {
                          if (auto s = std::dynamic_pointer_cast<S_coffee_shelf>(weak.lock())) s->_shakeing = false;
                      }}});
    int k = 0;
    for (const auto& c : getChildren()) {
        std::weak_ptr<engine::Node> child = c;
        const bool isItem = dynamic_cast<common::DynamicNode*>(c.get()) != nullptr;
        // The counter runs over the hook and board pictures too, so the delay follows the place in
        // the child list: the eighth child waits 0.05 * 7 = 0.35 seconds. The waits run on the
        // shelf and hold the child weakly, so one destroyed meanwhile is skipped.
        const double delay = 0.05 * k++;
        if (!isItem) continue;
        zk::A::at(this, {{"delay", delay}, {"fn", [child] {
                              if (auto n = child.lock()) {
                                  common::ActionFn::SwingOptions o;
                                  o.targetAngle = kHangAngle;
                                  o.amplitude = 0.1;
                                  common::ActionFn::swingAction2(*n, o);
                              }
                          }}});
    }
}

void S_coffee_shelf::nodeTouchBegan(common::DynamicNode& node) {
    if (auto* cup = dynamic_cast<D_cup*>(&node)) cup->unhang();
}

bool S_coffee_shelf::staticJudgeNode(common::DynamicNode& node, bool behind) {
    // A mug hangs from the shelf itself; anything else, and a mug no hook takes, is the
    // cabinet's below.
    if (node._myInfo && common::Params::boolean(node._myInfo->params, "canHang") && placeNodeToShelf(node)) return true;
    // The cabinet is held weakly and may not be there. When it is, it settles the drop, on itself
    // or on the floor; the floor call below is for when there is no cabinet to ask.
    if (Main* m = Main::current())
        if (auto cabinet = m->_coffeeCabinet.lock(); cabinet && cabinet->staticJudgeNode(node, behind)) return true;
    placeFloor(node, 0, true);
    return true;
}

}  // namespace korvel_mall
