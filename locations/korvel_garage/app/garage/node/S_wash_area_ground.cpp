/*
 * Holds a splash that is created stopped, and registers itself with the main layer so that other
 * pieces can reach it. _hasParticle pairs start with stop, so repeated calls do nothing.
 */
#include "locations/korvel_garage/app/garage/node/S_wash_area_ground.h"

#include "common/tool/Tool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"

namespace korvel_garage {

void S_wash_area_ground::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_wash_area_ground";
    _imgName.clear();
    _anchor = engine::Vec2{0, 0};
    _ignoreDetect = true;
    _ignoreTouch = true;
}

void S_wash_area_ground::onRender() {
    common::StaticNode::onRender();
    setContentSize(kSize);
    _particle = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle("car_floorshuihua", this, false));
    if (_particle) {
        _particle->setLocalZOrder(1000);
        _particle->setPosition({kSize.width / 2, 150});
        _particle->stopSystem();
    }
    if (Main* m = Main::current()) m->_washAreaGround = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_wash_area_ground::playParticle() {
    // Without this guard a repeated call would restart the running splash from its beginning.
    if (_hasParticle || !_particle) return;
    _hasParticle = true;
    _particle->resetSystem();
}

void S_wash_area_ground::stopParticle() {
    if (!_hasParticle) return;
    // Cleared even when the particle has lost its parent, so a later playParticle is not blocked.
    _hasParticle = false;
    if (_particle && _particle->getParent()) _particle->stopSystem();
}

}  // namespace korvel_garage
