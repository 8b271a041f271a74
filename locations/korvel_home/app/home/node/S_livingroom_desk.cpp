/*
 * Takes dropped nodes other than characters and lays items on the table top or sends them to the
 * floor. staticJudgeNode measures the drop in the desk's units, and judgeDynamicNode decides
 * whether it is over the top and clamps its place there.
 */
#include "locations/korvel_home/app/home/node/S_livingroom_desk.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {
namespace {
// An item whose bottom is above this, inside the table's width, is laid on the top.
constexpr double kTopAbove = 22;
constexpr double kTopMinX = 10;
constexpr double kTopMinY = 40, kTopMaxY = 114;
}  // namespace

void S_livingroom_desk::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_livingroom_desk";
    _imgName = "home/static/desk/2.png";
}

void S_livingroom_desk::loadOther() { addPictures(*this, {{"home/static/desk/2_1.png", {116.8, 29.4}, -1}}); }

bool S_livingroom_desk::staticJudgeNode(common::DynamicNode& node, bool) {
    // False leaves the character unhandled; every other node is handled here, on the top or on the
    // floor.
    if (node.isRole()) return false;
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    if (!judgeDynamicNode(node, box)) placeFloor(node, 0, true);
    return true;
}

bool S_livingroom_desk::judgeDynamicNode(common::DynamicNode& node, const common::DropBox& box) {
    const double cw = getContentSize().width;
    // The limits are strict: a bottom at exactly 22, or a middle exactly on either side edge, is
    // not on the top.
    if (!node.isItem() || box.bottom.y <= kTopAbove || box.bottom.x <= 0 || box.bottom.x >= cw) return false;
    engine::Vec2 pos = box.bottom;
    // An item 40 wide and 60 high keeps its middle at least 30 from the left, and its bottom
    // between 40 and 84. One dropped at height 25 is therefore lifted to 40.
    common::Tool::limitNodePos(pos, kTopMinX + box.width / 2, cw - box.width / 2, kTopMinY, kTopMaxY - box.height / 2);
    placeBottomAt(node, pos);
    return true;
}

}  // namespace korvel_home
