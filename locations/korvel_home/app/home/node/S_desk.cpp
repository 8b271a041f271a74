/*
 * Takes drops for the dining table: an item over the polygon of its top stays there, other nodes
 * within its width go to the floor, and a drop beside it is refused. loadOther registers the table
 * in Main, which is how the chairs reach it.
 */
#include "locations/korvel_home/app/home/node/S_desk.h"

#include "common/objects/DynamicNode.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/geometry/PT.h"

namespace korvel_home {

void S_desk::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_desk";
    _imgName = "home/static/desk/1.png";
    _polyTbl = {{{43.97, 92.36}, {131.96, 80.16}, {218.07, 98.15}, {248.28, 137.01}, {201.09, 164.40}, {60.86, 165.55},
                 {2.87, 137.92}}};
}

void S_desk::loadOther() {
    addPictures(*this, {{"home/static/desk/1_2.png", {125.7, 34.8}, -1}});
    if (Main* m = Main::current()) m->_dinnerDesk = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

engine::Rect S_desk::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    if (_position.y > kRaisedAbove) return {box.minX(), box.minY(), box.size.width, kRaisedDropHeight};
    return box;
}

std::optional<int> S_desk::getPutPoint(const engine::Vec2& pos) const {
    for (std::size_t i = 0; i < _polyTbl.size(); ++i)
        if (zk::PT::inPolygon(pos, _polyTbl[i])) return static_cast<int>(i) + 1;
    return std::nullopt;
}

bool S_desk::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 pos = referencePoint(node, true);
    // Only whether a polygon was found matters here, not its number. Items that can themselves
    // hold a character are kept off the top and go on to the floor test.
    if (node.isItem() && !node._canPlaceRole && getPutPoint(pos)) {
        placeBottomAt(node, pos);
        return true;
    }
    if (pos.x > 0 && pos.x < getContentSize().width) {
        // On a table 180 high, a drop above 120 falls behind it and a lower one in front.
        placeFloor(node, 0, pos.y > getContentSize().height / kBehindShare);
        return true;
    }
    return false;
}

}  // namespace korvel_home
