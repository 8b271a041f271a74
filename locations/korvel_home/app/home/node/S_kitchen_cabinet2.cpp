/*
 * Sorts a dropped node onto one of three levels by the height of its bottom, clamps it within that
 * level and gives it a depth that fits between the mask pictures. The masks and the level depths
 * work as one set, so a change to either needs a check of the other.
 */
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet2.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {

void S_kitchen_cabinet2::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "S_kitchen_cabinet2";
    _imgName = "home/static/kitchencabinet2/1.png";
    // It takes characters too: they are kept under its table index.
    _canPlaceRole = true;
}

void S_kitchen_cabinet2::loadOther() {
    const double cw = getContentSize().width, ch = getContentSize().height;
    // Nodes on the lowest level get depths of at most 175, behind mask_1 at 200. The middle level
    // gives 426 to 494, between the two masks, and the top 805 to 815, in front of mask_2 but
    // behind mask1.
    addPictures(*this, {{"home/static/kitchencabinet2/mask1.png", {cw / 2, 8.5}, 999, {0.5, 0}},
                        {"home/static/kitchencabinet2/mask_1.png", {cw / 2, ch / 2 - 2}, 200},
                        {"home/static/kitchencabinet2/mask_2.png", {cw / 2, ch / 2 - 2}, 600}});
}

bool S_kitchen_cabinet2::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double w = box.width, h = box.height;
    const engine::Vec2 bottom = box.bottom;
    const double cw = getContentSize().width;
    if (bottom.x <= kMinDropX || bottom.x >= cw) return false;
    for (const Level& level : kLevels) {
        if (bottom.y < level.fromY || bottom.y >= level.toY) continue;
        // The height ranges do not overlap, so a node too tall for its level finds no other and is
        // refused.
        if (level.maxHeight > 0 && h >= level.maxHeight) continue;
        engine::Vec2 point = bottom;
        common::Tool::limitNodePos(point, kLeftMargin + w / 2, cw - kRightMargin - w / 2, level.minY,
                                   level.lessHeight ? level.maxY - h : level.maxY);
        common::PlaceParams p;
        p.high = kPlaceHop;
        // A lower bottom gives a greater depth, so nearer nodes cover those behind. A node 40 high
        // dropped at y 120 may lie between 106 and 134, stays at 120 and gets 600 - 120 = 480.
        p.z = level.depth - point.y;
        placeBottomAt(node, point, p);
        return true;
    }
    return false;
}

}  // namespace korvel_home
