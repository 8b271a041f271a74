/*
 * Builds a fenced pen and sorts drops into it by their reference point. staticJudgeNode asks
 * levelPoint first, then sends drops left of the pen and below 65 to the floor, and refuses the
 * rest.
 */
#include "locations/korvel_home/app/home/node/S_rabbit_area.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {

void S_rabbit_area::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "S_rabbit_area";
    _ignoreTouch = true;
    _canPlaceRole = true;
}

void S_rabbit_area::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize({350, 160});
    addPictures(*this, {{"home/static/rabbitarea/fence1.png", {43.5, 74.8}, 0},
                        {"home/static/rabbitarea/fence2.png", {250.2, 29.7}, 1000},
                        {"home/static/rabbitarea/fence3.png", {43.5, 74.8}, 1000}});
}

// Reads no state of the pen. The half width keeps the node's sides within the level: for a width
// of 40, (70, 30) goes to (80, 50) on the lower level and (210, 150) to (220, 100) on the upper
// one.
std::optional<engine::Vec2> S_rabbit_area::levelPoint(const engine::Vec2& ref, double w) {
    engine::Vec2 p = ref;
    if (ref.x > 60 && ref.y > 0 && ref.y <= 65) {
        common::Tool::limitNodePos(p, 60 + w / 2, 300 - w / 2);
        p.y = 50;
        return p;
    }
    if (ref.x > 200 && ref.y > 65) {
        common::Tool::limitNodePos(p, 200 + w / 2, 300 - w / 2, 65, 100);
        return p;
    }
    return std::nullopt;
}

bool S_rabbit_area::staticJudgeNode(common::DynamicNode& node, bool) {
    engine::Vec2 ref = referencePoint(node, true);
    if (auto p = levelPoint(ref, referenceWidth(node, true))) {
        placeBottomAt(node, *p);
        return true;
    }
    if (ref.x < 0 && ref.y < 65) {
        placeFloor(node, -20, false);
        return true;
    }
    return false;
}

}  // namespace korvel_home
