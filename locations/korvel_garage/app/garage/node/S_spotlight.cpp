/*
 * Builds a spotlight from a lamp, a bracket and a beam, and switches it between swaying with its
 * beam lit and standing still in the dark. loadParts creates the sprites that the other methods
 * work on, so it has to run before initData or any switching. openLight and closeLight keep the
 * status, the sound and the look together, while showLook changes the pictures and the beam.
 */
#include "locations/korvel_garage/app/garage/node/S_spotlight.h"

#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void S_spotlight::ctor(const nlohmann::json& params) {
    GarageLight::ctor(params);
    _categoryName = "s_spotlight";
    // Any type other than 2 is treated as 1.
    _type = common::Params::integer(params, "type", 1) == 2 ? 2 : 1;
    // Built on; a light saved off is switched off once the layout stands.
    _savedOff = _status == kOff;
    _status = kOn;
}

std::string S_spotlight::folder() const { return "garage/static/lamp/" + std::to_string(_type) + "/"; }

// With type 1 and tag 3 the lit picture is garage/static/lamp/1/3.png and the dark one
// garage/static/lamp/1/3_1.png.
std::string S_spotlight::lampPicture(bool on) const {
    return folder() + std::to_string(_tag) + (on ? ".png" : "_1.png");
}

void S_spotlight::loadDisplay() {
    _imgName = folder() + std::to_string(_tag) + ".png";
    GarageLight::loadDisplay();
    // The own picture only places the parts; the mirror is done on the parts.
    setOpacity(0);
}

void S_spotlight::loadParts() {
    const engine::Size s = getContentSize();
    const bool ceiling = _type == 1;
    _lamp = engine::Sprite::create(lampPicture(true));
    // The anchor is the point the lamp sways about: its top middle on the ceiling, a point on its
    // bottom edge on the floor.
    _lamp->setAnchorPoint(ceiling ? engine::Vec2{0.5, 1} : engine::Vec2{0.8, 0});
    _lamp->setPosition(ceiling ? engine::Vec2{s.width * 0.5, s.height} : engine::Vec2{s.width * 0.8, 20});
    addChild(_lamp);
    _bracket = engine::Sprite::create(folder() + "bracket.png");
    _bracket->setPosition(ceiling ? engine::Vec2{s.width - 12, s.height - 1} : engine::Vec2{s.width - 10, s.height - 28});
    addChild(_bracket, -1);
    _light = engine::Sprite::create(folder() + std::to_string(_tag) + "_2.png");
    _light->setPosition(ceiling ? engine::Vec2{-120, -160} : engine::Vec2{-140, 150});
    // As a child of the lamp the beam sways with it.
    _lamp->addChild(_light, 100);
    if (_isFlipX) {
        for (auto* part : {_lamp.get(), _bracket.get(), _light.get()}) part->setScaleX(-part->getScaleX());
        _bracket->setPositionX(_bracket->getPositionX() - 20);
        // The beam's position is in the lamp's units, which are mirrored along with the lamp, so
        // it gets positions of its own here.
        _light->setPosition(ceiling ? engine::Vec2{170, -160} : engine::Vec2{190, 155});
    }
    doRotateAction();
}

void S_spotlight::initData() {
    if (_savedOff) closeLight();
    // Cleared after use, so that a second call does not switch the light off again.
    _savedOff = false;
}

void S_spotlight::doRotateAction() {
    // Gives 1.5 to 4 s for each half of the sway. A slower sway also swings wider to one side: 2 s
    // goes to -3 degrees, 4 s to -6, and both return to 5.
    _swayTime = zk::N::random(15, 40) / 10.0;
    // Stops the earlier sway, so that two cycles never turn the lamp at once.
    _lamp->stopAllActions();
    zk::A::cycle({{"rotateTo", _swayTime, -1.5 * _swayTime}, {"rotateTo", _swayTime, 5}}).at(_lamp);
}

void S_spotlight::openLight() {
    changeStatus(kOn);
    doRotateAction();
    zk::soundEffect().play(kOnSound);
    showLook(true);
}

void S_spotlight::closeLight() {
    zk::soundEffect().play(kOffSound);
    showLook(false);
    changeStatus(kOff);
}

void S_spotlight::showLook(bool on) {
    _lamp->setPicture(lampPicture(on));
    // Also drops the hide step of a fade still running, which would otherwise blank a light
    // switched on again quickly.
    _light->stopAllActions();
    if (on) {
        // The fade to dark ends by hiding the beam, so it must be made visible before it can fade
        // in.
        _light->setVisible(true);
        zk::A::line({{"fadeTo", kBeamFade, 255}}).at(_light);
        return;
    }
    // The sway stops where it is.
    _lamp->stopAllActions();
    zk::A::line({{"fadeTo", kBeamFade, 0}, {"hide"}}).at(_light);
}

void S_spotlight::tapFeedback(std::function<void()> done) {
    const double s = _size;
    // Swells by 5 % and returns to _size rather than to 1, then calls done after 0.2 s.
    zk::A::line({{"scaleTo", 0.1, 1.05 * s}, {"scaleTo", 0.1, s}, {"fn", std::move(done)}}).at(this);
}

}  // namespace korvel_garage
