/*
 * Builds the platform from two pictures and a seasonal stone, and moves each dropped node to a
 * point worked out by landingPoint.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_platform.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"

namespace korvel_mermaidpark {

void S_platform::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_platform";
    _imgName = "park/static/platform/1_1.png";
    _ignoreTouch = true;
    _canPlaceRole = true;
}

void S_platform::loadOther() {
    auto rest = engine::Sprite::create("park/static/platform/1_2.png");
    rest->setAnchorPoint({0, 0});
    // The second picture starts at the right edge of the first and is not part of the content
    // size, which is why landingPoint and the interactive box reach beyond that width.
    rest->setPosition(getContentSize().width, 0);
    addChild(rest);
    const bool easter = common::Tool::isEaster();
    auto stone = engine::Sprite::create(easter ? "park/static/platform/stone_easter.png" : "park/static/platform/stone.png");
    stone->setPosition(easter ? engine::Vec2{166, 66} : engine::Vec2{140, 60});
    stone->setScale(kStoneScale);
    addChild(stone);
    if (Main* m = Main::current()) m->_platform = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

engine::Rect S_platform::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.origin.x += kBoxShiftX;
    box.size.width *= kBoxWidthFactor;
    box.size.height *= kBoxHeightFactor;
    return box;
}

// Half the node's width is kept free at the sides, so the node's edges and not just its centre
// stay in the band. A node 80 wide dropped at (200, 100) may have x from 100 to 310 and y from
// 155, so it lands at (200, 155). A point in no band, such as (500, 200), comes back unchanged.
engine::Vec2 S_platform::landingPoint(engine::Vec2 p, double w) const {
    const double width = getContentSize().width;
    if (p.x < 340 && p.y < 155) common::Tool::limitNodePos(p, w / 2 + 60, 350 - w / 2, 155, 360);
    else if (p.x > 340 && p.x < 1100 && p.y < 155) common::Tool::limitNodePos(p, 340 + w / 2, 1.2 * width + 10, 30, 100);
    else if (p.x > 1050 && p.y < 90) common::Tool::limitNodePos(p, 1050 + w / 2, 1100 - w / 2, 30, 80);
    else if (p.x > 1050) common::Tool::limitNodePos(p, 1100 + w / 2, 1220 - w / 2, 90, 360);
    return p;
}

bool S_platform::staticJudgeNode(common::DynamicNode& node, bool) {
    placeBottomAt(node, landingPoint(referencePoint(node, true), referenceWidth(node, true)));
    return true;
}

}  // namespace korvel_mermaidpark
