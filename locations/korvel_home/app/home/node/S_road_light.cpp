/*
 * Switches a lamp between two pictures and shows or hides its light sprite to match. The status
 * read in ctor picks the first picture; initData and each tap go through showStatus, which needs
 * the sprite made in loadOther.
 */
#include "locations/korvel_home/app/home/node/S_road_light.h"

#include "common/records/Params.h"
#include "engine/Log.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_road_light::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_road_light";
    _ignoreDetect = true;
    _status = common::Params::integer(params, "status", kOn);
    if (_status != kOn && _status != kOff) {
        engine::Log::warning("ceiling lamp with status " + std::to_string(_status) + ": shown on");
        _status = kOn;
    }
}

// The suffix is a status number or 3 for the light: tag 2 switched on gives
// home/static/lamp2/2_1.png.
std::string S_road_light::picture(const std::string& suffix) const {
    return "home/static/lamp2/" + std::to_string(_tag) + "_" + suffix + ".png";
}

void S_road_light::loadDisplay() {
    _imgName = picture(std::to_string(_status));
    common::StaticNode::loadDisplay();
}

void S_road_light::loadOther() {
    _light = engine::Sprite::create(picture("3"));
    _light->setPosition({getContentSize().width / 2, 0});
    addChild(_light, 1000);
}

void S_road_light::initData() { showStatus(); }

void S_road_light::showStatus() {
    setPicture(picture(std::to_string(_status)));
    _light->setVisible(isOn());
}

bool S_road_light::onTouchBegan2(double, double, const engine::TouchEvent&) {
    lampEvent();
    // Comes after the switch, because the sound is chosen by the new status.
    playClickSound();
    return true;
}

void S_road_light::lampEvent() {
    _status = _status == kOff ? kOn : kOff;
    showStatus();
}

void S_road_light::playClickSound() { zk::soundEffect().play(isOn() ? kOnSound : kOffSound); }

void S_road_light::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    // Taps change only _status; this is where it enters the record.
    setParam("status", _status);
}

}  // namespace korvel_home
