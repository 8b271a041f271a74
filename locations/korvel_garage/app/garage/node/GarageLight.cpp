/*
 * Runs a two-state light whose look, _status and saved status change together. Taps and the
 * breaker both go through openLight and closeLight, which show the look first and then let
 * changeStatus store it. Two flags keep them apart: _isTouch blocks taps during the feedback,
 * _ignoreTouch during a breaker cycle.
 */
#include "locations/korvel_garage/app/garage/node/GarageLight.h"

#include "common/records/Params.h"
#include "engine/Log.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void GarageLight::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _ignoreDetect = true;
    _status = common::Params::integer(params, "status", kOn);
    if (_status != kOn && _status != kOff) {
        engine::Log::warning(typeName() + " with status " + std::to_string(_status) + ": shown on");
        _status = kOn;
    }
}

void GarageLight::loadOther() {
    loadParts();
    if (Main* m = Main::current())
        m->_switchNode.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

void GarageLight::openLight() {
    showLook(true);
    changeStatus(kOn);
}

void GarageLight::closeLight() {
    showLook(false);
    changeStatus(kOff);
}

void GarageLight::changeStatus(int status) {
    _status = status;
    setParam("status", _isSwitch ? kOn : status);
}

void GarageLight::switchStart() {
    _ignoreTouch = true;
    if (_status == kOff) return;
    // Set before closeLight, so that changeStatus writes 1 to the record while _status becomes 2.
    // A light that was already off returns above with the flag false, and switchEnded then leaves
    // it off.
    _isSwitch = true;
    closeLight();
}

void GarageLight::switchEnded() {
    _ignoreTouch = false;
    if (!_isSwitch) return;
    _isSwitch = false;
    openLight();
}

bool GarageLight::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch || _ignoreTouch) return true;
    _isTouch = true;
    if (const char* s = tapSound()) zk::soundEffect().play(s);
    if (_status == kOn) closeLight();
    else openLight();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    tapFeedback([weak] {
        if (auto self = std::dynamic_pointer_cast<GarageLight>(weak.lock())) self->_isTouch = false;
    });
    return true;
}

}  // namespace korvel_garage
