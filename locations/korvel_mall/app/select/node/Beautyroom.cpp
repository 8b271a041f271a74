/*
 * Assembles the front in onRender once the base class has rendered: first the plate behind the
 * signboard, then the signboard, then the lamp. The plate and the lamp hang on this node and use
 * its own units, while the signboard goes through addFloorObject and needs _position added to its
 * offset. Drops take a separate path, through staticJudgeNode to placeFloor.
 */
#include "locations/korvel_mall/app/select/node/Beautyroom.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"

namespace korvel_mall {

void Beautyroom::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _imgName = std::string(kFolder) + "base.png";
    _pos = common::Params::point(params, "pos", _position);
}

void Beautyroom::onRender() {
    common::StaticNode::onRender();
    loadDisplay2();
    loadSignboard();
    loadLamp();
}

void Beautyroom::loadDisplay2() {
    auto base = engine::Sprite::create(std::string(kFolder) + "signboard_base.png");
    base->setAnchorPoint({0, 0});
    base->setPosition(244, 375);
    addChild(base, 8);
    addFloorPicture({"select/3/background/barbershop/top.png", {0, 0}, {2043, 212.04}, -7990});
}

void Beautyroom::loadSignboard() {
    // The salon's signboard follows its layout position, not its pos.
    addFloorObject({{"node", "S_signboard"},
                    {"params",
                     {{"imgName", std::string(kFolder) + "signboard.png"},
                      {"position", {496 + _position.x, 414 + _position.y}},
                      {"anchor", {0.5, 0}},
                      {"z", -5000}}}});
}

// The lamp is optional: when loadUI returns nothing, the front simply stays without one.
void Beautyroom::loadLamp() {
    auto rec = common::Record::make("S_shopBarber_lamp", {{"position", {92, 117.1}}, {"z", 10}});
    if (auto lamp = common::ZimoTool::instance().loadUI(rec, this)) lamp->_myInfo.reset();
}

// Nothing is refused here, whatever its kind or size.
bool Beautyroom::staticJudgeNode(common::DynamicNode& node, bool) {
    placeFloor(node, kDropLine);
    return true;
}

}  // namespace korvel_mall
