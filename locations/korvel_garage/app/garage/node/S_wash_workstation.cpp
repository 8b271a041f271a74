/*
 * Turns touches on the console into shower commands. A touch on a button toggles it through
 * btnBeChooseEvent(), which swaps the picture, starts or stops the matching shower mode and saves
 * _status; the shower in turn calls btnBeCancelEvent() to put the other button up. A touch on the
 * stick starts a 1/60 s cycle: move events merely store the finger's x, and stickTick() turns it
 * into tilt and nozzle movement. The shower is looked up through Main at each use and may be
 * absent, in which case the console still changes its own state.
 */
#include "locations/korvel_garage/app/garage/node/S_wash_workstation.h"

#include <algorithm>

#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/S_wash_shower.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

std::string buttonPicture(int id, int state) {
    return "garage/static/wash_workstation/btn" + std::to_string(id) + "/" + std::to_string(state) + ".png";
}

// Inside the picture's bounds, a see-through pixel does not count as a hit. A missing or
// placeholder picture has no useful pixels, so there the bounds alone decide.
bool onOpaque(const engine::Sprite& s, engine::Vec2 p) {
    if (!s.hitTest(p)) return false;
    return !s.hasPicture() || s.isPlaceholder() || s.isOpaqueAt(p);
}

}  // namespace

void S_wash_workstation::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_wash_workstation";
    _imgName.clear();
    _anchor = engine::Vec2{0, 0};
    _ignoreDetect = true;
    const int s = common::Params::integer(params, "status", 0);
    // Values other than 1 and 2 become 0, which keeps the index _status - 1 in initData() within
    // the two buttons.
    _status = s == 1 || s == 2 ? s : 0;
}

void S_wash_workstation::loadOther() {
    setContentSize(kSize);
    _base = engine::Sprite::create("garage/static/wash_workstation/base.png");
    _base->setPosition({187.11, 33.19});
    addChild(_base, 50);
    const engine::Vec2 at[2] = {{183, 38}, {271, 38}};
    for (int i = 0; i < 2; ++i) {
        _btnList[i].id = i + 1;
        _btnList[i].img = engine::Sprite::create(buttonPicture(i + 1, 1));
        _btnList[i].img->setPosition(at[i]);
        addChild(_btnList[i].img, 50);
    }
    _analogStick = engine::Sprite::create("garage/static/wash_workstation/analog_stick.png");
    // The anchor near the foot makes the stick tilt about its base instead of its middle.
    _analogStick->setAnchorPoint({0.5, 0.05});
    _analogStick->setPosition({72.17, 51});
    addChild(_analogStick, 50);
    auto cover = engine::Sprite::create("garage/static/wash_workstation/stick_mask.png");
    cover->setPosition({72.44, 50});
    cover->setScale(1.2);
    addChild(cover, 60);
    if (Main* m = Main::current()) m->_washWorkStation = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

S_wash_shower* S_wash_workstation::shower() const {
    Main* m = Main::current();
    return m ? dynamic_cast<S_wash_shower*>(m->_washShower.lock().get()) : nullptr;
}

// Replays the saved mode by toggling its button, so it relies on the buttons still being up; on a
// button already down it would switch the mode off. Going straight to btnBeChooseEvent() leaves
// out the click sound and the flash.
void S_wash_workstation::initData() {
    if (_status == 0) return;
    const int saved = _status;
    btnBeChooseEvent(_btnList[static_cast<std::size_t>(saved - 1)]);
}

// The console has no picture of its own: a touch counts on its parts' pictures.
bool S_wash_workstation::canBeTouch(const engine::Vec2& p) {
    if (_base && onOpaque(*_base, p)) return true;
    for (const Button& b : _btnList)
        if (b.img && onOpaque(*b.img, p)) return true;
    return _analogStick && onOpaque(*_analogStick, p);
}

bool S_wash_workstation::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    if (common::ZimoTool::instance().fingerNum() > 1) return false;
    _touchAnalogStick = false;
    Button* hit = nullptr;
    for (Button& b : _btnList)
        if (onOpaque(*b.img, {x, y})) {
            hit = &b;
            break;
        }
    if (hit) {
        // Read before the toggle below, so the event is sent when a button is switched on and not
        // when it is switched off.
        if (!hit->beChoose)
            zk::Analytics::instance().event(hit->id == 1 ? "garage_wash_water" : "garage_wash_foam");
        touchSwitchEvent(*hit);
    } else if (onOpaque(*_analogStick, {x, y})) {
        startStick();
    }
    // With no direction set, the first tick that has a finger position sees a change and starts
    // the stick sound.
    _stickDir = 0;
    _touchX = x;
    return true;
}

void S_wash_workstation::onTouchMoved2(double x, double, const engine::TouchEvent&) {
    if (_touchAnalogStick) _curTouchX = x;
}

void S_wash_workstation::onTouchEnded2(double, double, const engine::TouchEvent&) {
    stopStickTicks();
    if (!_touchAnalogStick) return;
    _touchAnalogStick = false;
    // Swings the stick back upright with a shrinking wobble that takes 0.3 s in all and ends at 0
    // degrees.
    zk::A::at(_analogStick, {{"easing", "sineIn", {"rotateTo", 0.1, 0.0}},
                             {"easing", "sineIn", {"rotateTo", 0.06, -4.0}},
                             {"easing", "sineIn", {"rotateTo", 0.05, 4.0}},
                             {"easing", "sineIn", {"rotateTo", 0.04, -3.0}},
                             {"easing", "sineIn", {"rotateTo", 0.03, 3.0}},
                             {"easing", "sineIn", {"rotateTo", 0.02, 0.0}}});
}

// The effect comes after the toggle because it reads the new beChoose and shows nothing for a
// button that went up.
void S_wash_workstation::touchSwitchEvent(Button& b) {
    zk::soundEffect().play(kButtonSound);
    btnBeChooseEvent(b);
    touchSwitchEffect(b);
}

// Changing from foam to water: button 1 goes down, _status becomes 1, and startSpray() ends the
// foam and lifts button 2. _status is saved last, once the change is complete.
void S_wash_workstation::btnBeChooseEvent(Button& b) {
    b.beChoose = !b.beChoose;
    b.img->setPicture(buttonPicture(b.id, b.beChoose ? 2 : 1));
    S_wash_shower* s = shower();
    if (b.beChoose) {
        _status = b.id;
        if (s) {
            if (b.id == 1) s->startSpray();
            else s->startFoam();
        }
    } else {
        _status = 0;
        if (s) {
            if (b.id == 1) s->stopSpray();
            else s->stopFoam();
        }
    }
    common::ZimoTool::instance().saveNodeInfo(*this, "status", _status);
}

void S_wash_workstation::touchSwitchEffect(Button& b) {
    if (!b.beChoose) return;
    auto copy = engine::Sprite::create(buttonPicture(b.id, 2));
    const engine::Size s = b.img->getContentSize();
    // The copy is a child of the button, so half the button's size centres it there; it grows and
    // fades for 0.5 s and then removes itself.
    copy->setPosition({s.width / 2, s.height / 2});
    b.img->addChild(copy, 50);
    zk::A::at(copy, {{"union", zk::Step::List{{"fadeOut", 0.5}, {"scaleTo", 0.5, 1.3}}}, {"remove"}});
}

// Called by the shower while it changes modes. Toggling through btnBeChooseEvent() instead would
// set _status to 0 and stop the shower in the middle of that change.
void S_wash_workstation::btnBeCancelEvent(int id) {
    if (id < 1 || id > 2) return;
    Button& b = _btnList[static_cast<std::size_t>(id - 1)];
    if (!b.beChoose) return;
    b.beChoose = false;
    b.img->setPicture(buttonPicture(b.id, 1));
}

// Ends any wobble left from the last release, which would otherwise fight the ticks over the
// rotation. Clearing _curTouchX makes the ticks wait for this touch's first move instead of using
// an old position.
void S_wash_workstation::startStick() {
    _analogStick->stopAllActions();
    _analogStick->setRotation(0);
    _touchAnalogStick = true;
    _curTouchX.reset();
    if (_scAtion) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _scAtion = zk::A::cycle({{"delay", 1.0 / 60}, {"fn", [weak] {
                                                       if (auto s = std::dynamic_pointer_cast<S_wash_workstation>(weak.lock()))
                                                           s->stickTick();
                                                   }}})
                   .at(this);
}

void S_wash_workstation::stopStickTicks() {
    if (_scAtion) stopAction(_scAtion);
    _scAtion = nullptr;
}

void S_wash_workstation::stickTick() {
    if (!_curTouchX) return;
    const double dx = *_curTouchX - _touchX;
    const int dir = dx > 1 ? 1 : (dx < -1 ? -1 : 1);
    if (dir != _stickDir) {
        _stickDir = dir;
        // Stopping also clears _workSoundOn; without that, playStickSound() would return at once
        // and the sound would not restart.
        stopStickSound();
        playStickSound();
    }
    // Half the finger's movement since the last tick is added to the tilt. From upright, a move of
    // 20 gives 10 degrees and 1 unit of nozzle travel; if the finger then rests, the tilt stays
    // and the nozzle goes on by 1 unit per tick. A move of 100 is held at 30 degrees, so 3 units.
    const double tilt = std::clamp(_analogStick->getRotation() + dx / 2, -kMaxTilt, kMaxTilt);
    if (S_wash_shower* s = shower()) s->moveShower(tilt / 10);
    _analogStick->setRotation(tilt);
    _touchX = *_curTouchX;
}

// _workSoundOn blocks a second start until the sound's length has passed; the delayed step then
// clears it. The step holds a weak pointer, so it does not keep the console alive.
void S_wash_workstation::playStickSound() {
    if (_workSoundOn) return;
    _workSoundOn = true;
    _workSound = zk::soundEffect().play(kStickSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _sdAct = zk::A::at(this, {{"delay", zk::soundEffect().soundDuration(kStickSound, kStickSoundDefault)},
                              {"fn", [weak] {
                                   if (auto s = std::dynamic_pointer_cast<S_wash_workstation>(weak.lock())) {
                                       s->_workSoundOn = false;
                                       s->_sdAct = nullptr;
                                   }
                               }}});
}

void S_wash_workstation::stopStickSound() {
    if (_workSound) zk::sound().stopEffect(_workSound);
    _workSound = 0;
    if (_sdAct) stopAction(_sdAct);
    _sdAct = nullptr;
    _workSoundOn = false;
}

}  // namespace korvel_garage
