/*
 * Lays a night picture over the umbrella's own picture and adds the umbrella to the main layer's
 * night list; night() and daytime() then only fade that second picture, so loadOther must have run
 * before either is called.
 */
#include "locations/korvel_mall/app/select/node/S_barbecue_umbrella.h"

#include "common/tool/ActionFn.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall {

void S_barbecue_umbrella::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_barbecue_umbrella";
    _imgName = "select/4/static/umbrella.png";
    _ignoreTouch = true;
    _ignoreDetect = true;
}

void S_barbecue_umbrella::loadOther() {
    _nightNode = engine::Sprite::create(kNightPicture);
    _nightNode->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // Transparent and hidden at first, so the umbrella's own picture shows alone until night()
    // runs.
    _nightNode->setOpacity(0);
    _nightNode->setVisible(false);
    addChild(_nightNode);
    if (Main* m = Main::current())
        m->_night_S_node.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

void S_barbecue_umbrella::night() { common::ActionFn::nightPictureFade(*_nightNode, true); }

void S_barbecue_umbrella::daytime() { common::ActionFn::nightPictureFade(*_nightNode, false); }

}  // namespace korvel_mall
