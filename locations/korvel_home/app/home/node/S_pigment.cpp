/*
 * Sets up a paint patch: the colour number comes from the record (1 if absent), the size is fixed,
 * and the patch joins the current Main's _pigment list when there is one.
 */
#include "locations/korvel_home/app/home/node/S_pigment.h"

#include "common/records/Params.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"

namespace korvel_home {

void S_pigment::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "S_pigment";
    _color = common::Params::integer(params, "color", 1);
}

void S_pigment::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_pigment::loadOther() {
    _helpNode = engine::Sprite::create("common/helpnode.png");
    _helpNode->setPosition(kSize.width / 2, kSize.height / 2);
    _helpNode->setScale(kMarkerScale);
    // The marker sits at the patch's centre, (15, 10), and starts hidden.
    _helpNode->setVisible(false);
    addChild(_helpNode);
    // Only a layer that keeps a list of paint areas takes them in.
    if (Main* main = Main::current()) main->_pigment.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

}  // namespace korvel_home
