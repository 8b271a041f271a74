/*
 * Places dropped nodes on a rack with a board above and hooks below. A drop is tried on the hooks
 * first if it is a utensil, then on the board, and is finally handed to the parent. Hook use is
 * not tracked as items come and go: it is recounted from the children just before a hook is
 * chosen. Hanging an item plays a short motion that ends by shaking the rack, which in turn sets
 * the hanging items swinging.
 */
#include "locations/korvel_home/app/home/node/S_kitchen_shelf.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/actions/A.h"

namespace korvel_home {
namespace {

bool isUtensil(const common::SceneObject& node) { return node._categoryName == "d_kitchenware"; }

}  // namespace

void S_kitchen_shelf::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_kitchen_shelf";
}

void S_kitchen_shelf::loadOther() {
    setContentSize(kSize);
    addPictures(*this, {{"home/static/shelf2.png", {60, 40}, 0},
                        {"home/static/shelf2_1.png", {19.9, 18.2}, 0},
                        {"home/static/shelf2_1.png", {60.2, 18.2}, 0},
                        {"home/static/shelf2_1.png", {101.5, 18.2}, 0}});
}

void S_kitchen_shelf::initData() {
    // The loop runs over a copy of the list, so a change of depth that reorders the children
    // cannot disturb it.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* o = dynamic_cast<common::DynamicNode*>(c.get());
        if (o && o->getPositionY() < kHangingBelow) o->setLocalZOrder(kHangingDepth);
    }
}

bool S_kitchen_shelf::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const engine::Vec2 pos = referencePoint(node, true);
    // The rack offers its hooks to the utensils dropped below the board.
    if (node.isItem() && isUtensil(node) && pos.y < kBoardMinY && placeNodeToShelf(node)) return true;
    const double height = common::DropBox::of(*this, node.getCascadeBoundingBox()).height;
    if (node.isItem() && height < kBoardMaxHeight && pos.y > kBoardAboveY) {
        const double w = referenceWidth(node);
        engine::Vec2 point = pos;
        // Half the item's width is taken off each end, so one 40 wide is kept at x 34 to 100.
        common::Tool::limitNodePos(point, kBoardMinX + w / 2, kSize.width - w / 2, kBoardMinY, kBoardMaxY);
        placeBottomAt(node, point);
        return true;
    }
    auto* parent = dynamic_cast<common::StaticNode*>(getParent());
    return parent && parent->staticJudgeNode(node, behind);
}

void S_kitchen_shelf::resetSeats() {
    _vacancys.fill(0);
    for (const auto& c : getChildren()) {
        auto* o = dynamic_cast<common::DynamicNode*>(c.get());
        if (!o) continue;
        for (std::size_t i = 0; i < kSlotX.size(); ++i) {
            // The distance must be strictly below 8: a child at x 58 takes the hook at 63, while
            // one at 71 is exactly 8 away and takes none. A hook already marked is passed over, so
            // two children never count for the same one.
            if (_vacancys[i] == 0 && std::fabs(kSlotX[i] - o->getPositionX()) < kSlotReach) {
                _vacancys[i] = 1;
                break;
            }
        }
    }
}

std::optional<std::size_t> S_kitchen_shelf::vacancyCheck(double x) const {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < kSlotX.size(); ++i) {
        if (_vacancys[i] != 0) continue;
        // The strict comparison keeps the earlier hook on a tie: x 41.5 is 21.5 from both 20 and
        // 63, and the hook at 20 wins.
        if (!best || std::fabs(kSlotX[i] - x) < std::fabs(kSlotX[*best] - x)) best = i;
    }
    return best;
}

bool S_kitchen_shelf::placeNodeToShelf(common::DynamicNode& node) {
    const engine::Vec2 pos = referencePoint(node);
    if (pos.x <= 0 || pos.x >= kSize.width) return false;
    // The recount must precede the choice, otherwise hooks emptied since the last drop would still
    // count as taken.
    resetSeats();
    const auto slot = vacancyCheck(pos.x);
    if (!slot) return false;
    const double x = kSlotX[*slot];
    common::PlaceParams p;
    p.pos = engine::Vec2{x, kHangY};
    p.z = kHangingDepth;
    p.high = 0;
    node.placeNode(this, p);
    // Set after placeNode, so the item passes in front while it rises; the step after the rise
    // puts it back to the hanging depth.
    node.setLocalZOrder(kMovingDepth);
    zk::Step rise = {"moveTo", kRiseTime, engine::Vec2{x, kHangY + kRise}};
    // A utensil is turned to 180 degrees during the rise, not after it, so both finish within the
    // same 0.2 s.
    zk::Step lift = isUtensil(node) ? zk::Step{"union", rise, {"rotateTo", kRiseTime, 180}} : rise;
    // Kept as the item's motion, so lifting the item stops it.
    std::weak_ptr<engine::Node> rack = weak_from_this();
    // The item goes up from 19.6 to 29.6, then drops back by the same 10 onto the hook. The rack
    // is held weakly because the motion belongs to the item, which may outlast it; in that case
    // the shake is left out.
    node._moveAct = zk::A::at(&node, {lift, {"fn", [rack, &node] {
                                              node.setLocalZOrder(kHangingDepth);
                                              if (auto r = std::dynamic_pointer_cast<S_kitchen_shelf>(rack.lock()))
                                                  r->shakeShelf();
                                          }},
                                      {"moveBy", kSettleTime, engine::Vec2{0, -kRise}}});
    return true;
}

void S_kitchen_shelf::shakeShelf() {
    if (_shakeing) return;
    _shakeing = true;
    // The four moves add up to zero (-4 + 6 - 4 + 2), so the rack ends where it began. The flag
    // keeps a second shake from being laid over the first.
    zk::A::at(this, {{"moveBy", 0.15, engine::Vec2{0, -4}},
                     {"moveBy", 0.1, engine::Vec2{0, 6}},
                     {"moveBy", 0.08, engine::Vec2{0, -4}},
                     {"moveBy", 0.05, engine::Vec2{0, 2}},
                     {"fn", [this] { _shakeing = false; }}});
    const auto& kids = getChildren();
    for (std::size_t k = 0; k < kids.size(); ++k) {
        auto* o = dynamic_cast<common::DynamicNode*>(kids[k].get());
        // The item just hung is at 29.6 when the shake starts, still below 48, so it swings along
        // with the others.
        if (!o || o->getPositionY() >= kHangingBelow) continue;
        // The item's own resting angle comes from its record, so the swing settles there; without
        // a record it settles at 0.
        const double angle = o->_myInfo ? common::Params::number(o->_myInfo->params, "shelfAngle", 0) : 0;
        std::weak_ptr<engine::Node> weak = o->weak_from_this();
        plan([weak, angle] {
            if (auto n = weak.lock()) {
                // The start is delayed by the child's index in the whole list, so index 4 waits
                // 0.2 s and children that do not hang leave gaps. An item removed during the wait
                // is skipped through the weak pointer.
                common::ActionFn::SwingOptions opts;
                opts.amplitude = kSwingAmplitude;
                opts.targetAngle = angle;
                common::ActionFn::swingAction2(*n, opts);
            }
        }, kSwingStagger * static_cast<double>(k));
    }
}

}  // namespace korvel_home
