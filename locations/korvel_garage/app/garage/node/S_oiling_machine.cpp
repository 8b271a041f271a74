/*
 * One button press runs through btnBeChooseEvent, which swaps the picture, starts or stops the
 * lamp, tells the nozzle to pump or stop, and saves the new state. A restored state takes the same
 * path, so initData has to follow loadOther, which creates the button and lamp. _btnState is the
 * only record of whether the pump is on.
 */
#include "locations/korvel_garage/app/garage/node/S_oiling_machine.h"

#include <algorithm>

#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_gun.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

std::string buttonPicture(int state) {
    return "garage/static/oil_machine/btn" + std::to_string(S_oiling_machine::kButtonId) + "_" + std::to_string(state) +
           ".png";
}

std::string lampFrame(int n) { return std::string(S_oiling_machine::kLampFrames) + std::to_string(n) + ".png"; }

// Inside the sprite's bounds, a transparent spot of a real picture doesn't count as a hit. Without
// a picture, or with a placeholder, the whole area does.
bool onOpaque(const engine::Sprite& s, engine::Vec2 p) {
    if (!s.hitTest(p)) return false;
    return !s.hasPicture() || s.isPlaceholder() || s.isOpaqueAt(p);
}

}  // namespace

void S_oiling_machine::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = kCategory;
    _imgName = "garage/static/oil_machine/base.png";
    _ignoreDetect = true;
    const int state = common::Params::integer(params, "btnState", 0);
    // Anything but 1 counts as off, so a saved 2 becomes 0.
    _btnState = state == 1 ? 1 : 0;
}

void S_oiling_machine::loadOther() {
    _btn = engine::Sprite::create(buttonPicture(1));
    _btn->setPosition({107.4, 175.1});
    addChild(_btn, 50);
    auto base = engine::Sprite::create("garage/static/oil_machine/light1/pedestal.png");
    base->setPosition({129.1, 262.7});
    addChild(base, 50);
    auto glass = engine::Sprite::create("garage/static/oil_machine/light1/mask.png");
    glass->setPosition({34.26, 44.94});
    base->addChild(glass, 50);
    _light = engine::Sprite::create(lampFrame(1));
    // Anchored at its foot, the lamp stretches and shrinks upwards while its base stays in place.
    _light->setAnchorPoint({0.5, 0});
    _light->setPosition({34.19, 14.52});
    base->addChild(_light, 40);
    auto front = engine::Sprite::create("garage/static/oil_machine/stent/1.png");
    front->setPosition({243.8, 194.7});
    addChild(front, 1000);
}

void S_oiling_machine::initData() {
    const int saved = _btnState;
    // btnBeChooseEvent toggles, so a saved 1 has to start from 0 to end at 1; left at 1, it would
    // switch the pump off.
    _btnState = 0;
    if (saved == 1) btnBeChooseEvent();
}

bool S_oiling_machine::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    if (_btn && onOpaque(*_btn, {x, y})) touchSwitchEvent();
    return true;
}

void S_oiling_machine::touchSwitchEvent() {
    btnBeChooseEvent();
    touchSwitchEffect();
}

void S_oiling_machine::btnBeChooseEvent() {
    if (_btnState != kButtonId) {
        zk::soundEffect().play(kDownSound);
        _btn->setPicture(buttonPicture(2));
        lightWorkEffect();
        _btnState = 1;
    } else {
        zk::soundEffect().play(kUpSound);
        _btn->setPicture(buttonPicture(1));
        stopLightWorkEffect();
        _btnState = 0;
    }
    // Without a nozzle the button and lamp still work, and the state is saved all the same.
    if (Main* m = Main::current())
        if (auto gun = std::dynamic_pointer_cast<S_oiling_gun>(m->_oilGun.lock())) {
            if (_btnState == 1) gun->startAddOil();
            else gun->stopAddOil();
        }
    common::ZimoTool::instance().saveNodeInfo(*this, "btnState", _btnState);
}

void S_oiling_machine::touchSwitchEffect() {
    auto copy = engine::Sprite::create(buttonPicture(2));
    const engine::Size s = _btn->getContentSize();
    copy->setPosition({s.width / 2, s.height / 2});
    _btn->addChild(copy, 50);
    // The copy removes itself after the fade, so presses leave no sprites behind on the button.
    zk::A::at(copy, {{"union", zk::Step::List{{"fadeOut", 0.5}, {"scaleTo", 0.5, 1.3}}}, {"remove"}});
}

void S_oiling_machine::lightWorkEffect() {
    // Clears any earlier run, so that two cycles never drive the lamp at once.
    stopLightWorkEffect();
    // Two passes of six pictures last 12 times t: 0.06 gives 0.72 and 0.03 gives 0.36, the times
    // of the two scalings they go with. Change one and the other must follow.
    auto frames = [](double t) {
        zk::Step::List steps;
        for (int pass = 0; pass < 2; ++pass) {
            for (int n = 1; n <= 3; ++n) steps.push_back({"display", lampFrame(n)}), steps.push_back({"delay", t});
            for (int n = 3; n >= 1; --n) steps.push_back({"display", lampFrame(n)}), steps.push_back({"delay", t});
        }
        return steps;
    };
    std::weak_ptr<engine::Node> weak = _light;
    // The scaling starts as an action of its own and the step ends at once, so the lamp changes
    // height while the pictures run.
    auto scaleNow = [weak](double t, double sy) -> zk::Step {
        return {"fn", [weak, t, sy] {
                    if (auto l = weak.lock()) zk::A::at(l, {{"scaleTo", t, 1.0, sy}});
                }};
    };
    zk::Step::List list;
    list.push_back(scaleNow(0.72, 0.42));
    for (auto& s : frames(0.06)) list.push_back(s);
    list.push_back(scaleNow(0.36, 1.5));
    for (auto& s : frames(0.03)) list.push_back(s);
    _lampAction = zk::A::cycle(list).at(_light);
}

void S_oiling_machine::stopLightWorkEffect() {
    if (!_light) return;
    // Stopping _lampAction alone would leave a scaling started by scaleNow running, and it would
    // undo the reset below.
    _light->stopAllActions();
    _lampAction = nullptr;
    _light->setPicture(lampFrame(1));
    _light->setScale(1);
}

}  // namespace korvel_garage
