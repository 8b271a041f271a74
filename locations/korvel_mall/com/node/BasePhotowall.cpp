/*
 * Decides what happens to a thing dropped on a photo wall: it is pinned at a random tilt, or sent
 * down to the floor. The numbers come from the subclass through rule(), which is read afresh in
 * each method. A pinned thing carries its tilt in its params and ignores drops until
 * nodeTouchBegan undoes both.
 */
#include "locations/korvel_mall/com/node/BasePhotowall.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"

namespace korvel_mall {
namespace {

constexpr const char* kFlower = "d_flower";

}  // namespace

void BasePhotowall::initData() {
    common::StaticNode::initData();
    if (!rule().pinsLayoutThings) return;
    for (const auto& child : getChildren()) {
        auto* thing = dynamic_cast<common::DynamicNode*>(child.get());
        if (!thing || thing->myType().empty()) continue;
        // Matches the state staticJudgeNode leaves a pinned thing in, so things from the layout
        // and dropped ones behave alike.
        thing->_ignoreDetect = true;
        thing->setLocalZOrder(kPinZ);
        if (thing->_categoryName == kFlower) thing->stopAllActions();
    }
}

bool BasePhotowall::staticJudgeNode(common::DynamicNode& node, bool) {
    const Rule& r = rule();
    const engine::Rect box = node.getCascadeBoundingBox();
    const double w = box.size.width;
    const double h = box.size.height;
    engine::Vec2 p = convertToNodeSpace(box.center());
    const engine::Size& size = getContentSize();

    const bool flower = r.takesEveryFlower && node._categoryName == kFlower;
    bool takes = flower;
    if (!takes && node.isItem() && (r.categories.empty() || r.categories.count(node._categoryName))) {
        // The limits are strict: with the default maxWidth of 105, a thing exactly 105 wide is
        // refused.
        takes = w < r.maxWidth && h < r.maxHeight && p.x > 0 && p.x < size.width;
        if (r.minMiddleY) takes = takes && p.y > *r.minMiddleY && p.y < size.height;
    }
    if (!takes) {
        placeFloorStraight(node);
        return true;
    }

    // With left 10, right 300 and w 80, the middle is kept between x 50 and 260, so the edges stay
    // inside the area. Without bottomHalfHeight the middle itself may go down to bottom, and the
    // lower half hangs below it.
    const double minY = r.bottom + (r.bottomHalfHeight ? h / 2 : 0);
    common::Tool::limitNodePos(p, r.left + w / 2, r.right - w / 2, minY, r.top - h / 2);
    // The middle of the thing lands on p.
    p = p + common::Tool::getChangeAnchorOffset(node, {0.5, 0.5});
    if (flower) node.stopAllActions();
    const int tilt = zk::N::random(-kMaxTilt, kMaxTilt);
    node._angle = tilt;
    common::PlaceParams params;
    params.pos = p;
    params.z = kPinZ;
    params.angle = tilt;
    node.placeNode(this, params);
    node._ignoreDetect = true;
    // The tilt is kept with the thing, so it hangs the same way on the next visit.
    node.setParam("angle", tilt);
    return true;
}

void BasePhotowall::placeFloorStraight(common::DynamicNode& node) {
    // The scale is set before the floor point is asked for, since that point is worked out from
    // the node as it then stands.
    if (rule().scalesRefused) node.setScale(node._size * zk::Globals::instance().KORVEL_BG_SCALE2);
    node.placeFloor(common::ZimoTool::instance().getFloorPoint(node));
}

void BasePhotowall::nodeTouchBegan(common::DynamicNode& node) {
    node.setRotation(0);
    node._angle = 0;
    node._ignoreDetect = false;
    // Clears the tilt stored at pinning; otherwise the record would still hold it after the thing
    // has left the wall.
    node.setParam("angle", nullptr);
}

}  // namespace korvel_mall
