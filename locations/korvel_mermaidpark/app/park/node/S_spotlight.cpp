/*
 * Builds a lamp sprite with its beams as children, so that they swing with it, and switches the
 * whole on and off. A tap flips the saved _status, starts or stops the swing and fades the beams.
 * The stage's lit count rises at once in openLight but falls only when the first beam has faded
 * out. The stage calls initStateDeal once for the starting look, then pauses and resumes the
 * swing.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_spotlight.h"

#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {
constexpr double kSwingBackFactor = -1.5;
constexpr double kSwingTo = 5;
}  // namespace

void S_spotlight::ctor(const nlohmann::json& params) {
    common::S_baseLamp::ctor(params);
    _categoryName = "s_spotlight";
    _ignoreDetect = true;
    // A value other than kFloor becomes kCeiling, because folder() builds the picture path from
    // _type.
    _type = common::Params::integer(params, "type", kCeiling) == kFloor ? kFloor : kCeiling;
    if (_tag < 1 || _tag > 3) _tag = 1;
    _status = common::Params::integer(params, "status", kOn) == kOff ? kOff : kOn;
    _isOpen = _status == kOn;
    // Needs the final _type and _tag: type 2 with tag 3 gives "park/static/lamp/2/3.png".
    _imgName = folder() + std::to_string(_tag) + ".png";
}

void S_spotlight::onRender() {
    common::S_baseLamp::onRender();
    // Dereferences _lamp, _bracket and _beam when mirrored, so these must have been built by now.
    dealWithFilp();
    if (auto stage = S_stage::fromMain()) stage->addMember(std::dynamic_pointer_cast<StageMember>(shared_from_this()));
}

// The piece's own picture only gives it its size; the lamp that swings is a copy.
void S_spotlight::loadDisplay() {
    common::S_baseLamp::loadDisplay();
    setFlippedX(false);
    setOpacity(0);
}

void S_spotlight::loadLamp() {
    const engine::Size s = getContentSize();
    _lamp = engine::Sprite::create(_imgName);
    _bracket = engine::Sprite::create(folder() + "bracket.png");
    if (_type == kCeiling) {
        // The anchor is the point the lamp swings about: the middle of its top edge here, a point
        // on its bottom edge for the floor lamp.
        _lamp->setAnchorPoint({0.5, 1});
        _lamp->setPosition(s.width / 2, s.height);
        _bracket->setPosition(s.width - 12, s.height - 1);
    } else {
        _lamp->setAnchorPoint({0.8, 0});
        _lamp->setPosition(0.8 * s.width, 20);
        _bracket->setPosition(s.width - 10, s.height - 28);
    }
    addChild(_lamp);
    addChild(_bracket, -1);
    _bulb = _lamp;
}

void S_spotlight::loadLight() {
    const std::string tag = std::to_string(_tag);
    _beam = engine::Sprite::create(folder() + tag + "_2.png");
    _beam->setPosition(_type == kCeiling ? engine::Vec2{-120, -160} : engine::Vec2{-140, 150});
    _lamp->addChild(_beam, kBeamZ);
    if (_type == kCeiling) {
        _beam2 = engine::Sprite::create(folder() + tag + "_3.png");
        _beam2->setPosition(-170, -230);
        _lamp->addChild(_beam2, kBeamZ);
    }
    _light = _beam;
}

// Mirrors the lamp, the bracket and the beam; the second beam only moves.
void S_spotlight::dealWithFilp() {
    if (!_isFlipX) return;
    _lamp->setFlippedX(true);
    _bracket->setFlippedX(true);
    _bracket->setPositionX(_bracket->getPositionX() - kFlipBracketShift);
    _beam->setFlippedX(true);
    _beam->setPosition(_type == kCeiling ? engine::Vec2{170, -160} : engine::Vec2{190, 155});
    // Null for the floor lamp, which has one beam.
    if (_beam2) _beam2->setPosition(220, -230);
}

void S_spotlight::changeStatus(int status) {
    _status = status;
    _isOpen = status == kOn;
    // Without _myInfo the change lives only in memory.
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "status", status);
}

bool S_spotlight::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Blocks taps for the two pulse steps, 0.2 s in all. That is longer than the 0.15 s beam fade,
    // so the stage hears of one tap's closing before the next tap can cancel the fade.
    if (_isTouch) return true;
    _isTouch = true;
    const double s = _size / holderSize();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(kPulseTime, kPulseScale * s),
        engine::ScaleTo::create(kPulseTime, s),
        engine::CallFunc::create([weak] {
            if (auto l = std::dynamic_pointer_cast<S_spotlight>(weak.lock())) l->_isTouch = false;
        }),
    }));
    if (_status == kOn) closeLight();
    else openLight();
    return true;
}

void S_spotlight::openLight() {
    changeStatus(kOn);
    doRotateAction();
    if (auto stage = S_stage::fromMain()) stage->openLight();
    zk::soundEffect().play(kOnSound);
    for (const auto& beam : {_beam, _beam2}) {
        if (!beam) continue;
        // A fade-out still running would end in Hide, so it is dropped first; setVisible then
        // undoes the Hide of a finished one.
        beam->stopAllActions();
        beam->setVisible(true);
        beam->runAction(engine::FadeTo::create(kBeamFade, 255));
    }
}

void S_spotlight::closeLight() {
    zk::soundEffect().play(kOffSound);
    // Saved before the fade, while the stage's count falls after it. S_stage::checkSleep settles a
    // difference between the two from isLit().
    changeStatus(kOff);
    offLook(true);
}

void S_spotlight::offLook(bool report) {
    _lamp->stopAllActions();
    for (const auto& beam : {_beam, _beam2}) {
        if (!beam) continue;
        beam->stopAllActions();
        std::vector<engine::ActionPtr> steps{engine::FadeTo::create(kBeamFade, 0), engine::Hide::create()};
        // Only the first beam reports, so a ceiling lamp with two beams still lowers the count by
        // one.
        if (report && beam == _beam)
            steps.push_back(engine::CallFunc::create([] {
                if (auto stage = S_stage::fromMain()) stage->closeLight();
            }));
        beam->runAction(engine::Sequence::create(steps));
    }
}

void S_spotlight::doRotateAction() {
    // Gives 1.5 to 4 seconds, and a longer swing also goes further back: a draw of 20 makes t = 2,
    // which turns to -3 and then to 5.
    _swingTime = zk::N::random(15, 40) * 0.1;
    const double t = _swingTime;
    _lamp->stopAllActions();
    _lamp->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::RotateTo::create(t, kSwingBackFactor * t), engine::RotateTo::create(t, kSwingTo)})));
}

void S_spotlight::initStateDeal() {
    // A lit lamp only needs its swing here; openLight would raise the stage's count a second time.
    if (_status == kOn) {
        doRotateAction();
        return;
    }
    zk::soundEffect().play(kOffSound);
    // No report, since the stage's count is taken from the lit lamps and this one is not among
    // them.
    offLook(false);
}

void S_spotlight::pauseCycleAct() { _lamp->pause(); }

void S_spotlight::resumeCycleAct() { _lamp->resume(); }

}  // namespace korvel_mermaidpark
