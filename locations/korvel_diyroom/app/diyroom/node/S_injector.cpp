/*
 * Ties the nozzle's tilt and its steam picture to one finger. Touching fades the steam in and
 * loops its frames, moving sets the rotation directly, and lifting swings the nozzle upright while
 * the steam fades. _isTouch stays set until the swing back has ended, and while it is set a
 * further touch is accepted without restarting the steam.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_injector.h"

#include <cmath>
#include <string>

#include "common/tool/Tool.h"
#include "zk/actions/A.h"

namespace korvel_diyroom {

void S_injector::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_injector";
}

void S_injector::loadOther() {
    _buuule = common::Tool::addPicture(*this, std::string(kSteamFolder) + "1.png", {11.4, -28}, -1);
    _buuule->setOpacity(0);
}

bool S_injector::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    _buuule->stopAllActions();
    zk::A::at(_buuule, {{"fadeTo", 0.2, 255}});
    zk::A::cycle({{"image", kSteamFolder, 5, 0.05}}).at(_buuule);
    return true;
}

void S_injector::onTouchMoved2(double x, double, const engine::TouchEvent&) {
    // The touch comes in screen units, so the nozzle's x is converted through its parent before
    // the two are compared.
    const double nozzleX = getParent() ? getParent()->convertToWorldSpace(getPosition()).x : getPositionX();
    const double d = std::abs(x - nozzleX);
    if (d >= kReach) return;
    // The tilt grows evenly with the distance: a finger 50 to the right gives -30 * 50 / 100 = -15
    // degrees.
    setRotation((x > nozzleX ? -kMaxTilt : kMaxTilt) * d / kReach);
}

void S_injector::onTouchEnded2(double, double, const engine::TouchEvent&) {
    std::weak_ptr<engine::Node> self = weak_from_this();
    zk::A::at(this, {{"rotateTo", 0.1, 0}, {"fn", [self] {
                          if (auto n = std::dynamic_pointer_cast<S_injector>(self.lock())) n->_isTouch = false;
                      }}});
    _buuule->stopAllActions();
    zk::A::at(_buuule, {{"fadeTo", 0.2, 0}});
}

}  // namespace korvel_diyroom
