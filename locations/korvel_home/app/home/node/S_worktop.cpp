/*
 * Sorts drops on the worktop between the oven, the top surface, the cupboard and the floor.
 * staticJudgeNode handles the pot corner first and asks judgeDynamicNode about other items; it
 * returns true in every case, so no drop is passed on.
 */
#include "locations/korvel_home/app/home/node/S_worktop.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"

namespace korvel_home {

void S_worktop::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_worktop";
}

void S_worktop::loadOther() { setContentSize(kSize); }

bool S_worktop::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 pos = referencePoint(node, true);
    if (node._categoryName == "d_pot" && pos.y > kPotY && pos.x < kPotX) {
        Main* m = Main::current();
        auto oven = m ? m->_kitchenOven.lock() : nullptr;
        // A missing oven and an oven that refuses the pot end the same way, on the floor.
        if (!oven || !oven->staticJudgeNode(node)) node.placeFloor();
        return true;
    }
    if (node.isItem()) {
        if (auto place = judgeDynamicNode(node, pos)) {
            common::PlaceParams p;
            p.z = place->z;
            placeBottomAt(node, place->point, p);
            return true;
        }
    }
    node.placeFloor();
    return true;
}

std::optional<S_worktop::Place> S_worktop::judgeDynamicNode(common::DynamicNode& node, const engine::Vec2& pos) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const double w = box.width, h = box.height;
    Place place{pos, 0};
    if (pos.y > kTopAboveY) {
        common::Tool::limitNodePos(place.point, w / 2, kSize.width - w / 2, kTopMinY, kTopMaxY);
        // Depth falls as y rises: 1912 at y 88, 1890 at y 110, so lower items are drawn in front.
        // Cupboard depths stay below 1000, behind them all.
        place.z = kTopDepth - place.point.y;
        return place;
    }
    // There is no lower limit on pos.y, so an item dropped beneath the worktop is also lifted into
    // the cupboard.
    if (h <= kCupboardMaxHeight && pos.x >= 0 && pos.x < kCupboardMaxDropX) {
        common::Tool::limitNodePos(place.point, kCupboardMinX + w / 2, kCupboardMaxX - w / 2, kCupboardMinY,
                                   kCupboardTop - h / 2);
        if (h > kTallItem) place.point.y = kCupboardMinY;
        place.z = kCupboardDepth - place.point.y;
        return place;
    }
    return std::nullopt;
}

}  // namespace korvel_home
