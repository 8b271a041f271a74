/*
 * Turns the sun with a small timed step, pulses separate beams around it, and moves it out of the
 * sky and back. loadOther notes the home and leave positions, which initData and enter rely on, so
 * it has to run before them. A tap removes the beams, switches the park to night and calls the
 * moon's enter; the sun's own enter brings it home and rebuilds the beams. _isTouch stays true
 * from the tap until that return is over, so further taps are swallowed meanwhile.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_sun.h"

#include <cmath>

#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_moon.h"
#include "zk/services/Globals.h"

namespace korvel_mermaidpark {
namespace {
const engine::Vec2 kLeaveBy{200, -250};
const engine::Vec2 kHalo{136, 283};
}  // namespace

void S_sun::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _imgName = "common/sun/sun.png";
    _anchor = engine::Vec2{0.5, 0.5};
    _ignoreDetect = true;
    _isTouch = common::Params::boolean(params, "isTouch", false);
}

void S_sun::loadOther() {
    if (Main* main = Main::current()) main->_sun = std::static_pointer_cast<S_sun>(shared_from_this());
    _enterPos = getPosition();
    _leavePos = _enterPos + kLeaveBy;
    _back_shine = engine::Sprite::create("common/sun/sunshine2.png");
    _back_shine->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_back_shine, -1);
}

void S_sun::initData() {
    if (zk::Globals::instance().IS_KORVEL_NIGHT) {
        setPosition(_leavePos);
        // A sun that starts at night must not take taps; enter clears this once it has risen.
        _ignoreTouch = true;
    } else {
        loadSunshine();
    }
}

void S_sun::loadSunshine() {
    engine::Node* parent = getParent();
    // A set _shine means the beams exist already, so a second call adds nothing. The tap handler
    // resets it so that they can be made again.
    if (!parent || _shine) return;
    _shine = engine::Sprite::create("common/sun/sunshine1.png");
    _shine->setAnchorPoint({0.6, 1});
    _shine->setPosition(getPosition());
    _shine->setOpacity(15);
    _shineOpacity = 15;
    _shineStep = 0.5;
    // The beams hang on the sun's parent, not on the sun, so they do not turn with it. They do not
    // follow its moves either, which is why enter makes them only after the rise.
    parent->addChild(_shine, getLocalZOrder());
    _sun_halo_1 = engine::Sprite::create("common/sun/sun_halo_1.png");
    _sun_halo_1->setPosition(kHalo);
    _shine->addChild(_sun_halo_1);
    auto glint = engine::Sprite::create("common/sun/sun_halo_2.png");
    glint->setPosition(141, 284);
    _shine->addChild(glint);
    _sun_halo_1->runAction(engine::Repeat::forever(engine::Sequence::create(
        {engine::MoveBy::create(3, {15, -5}), engine::MoveBy::create(3, {-15, 5})})));
}

void S_sun::onEnterTransitionFinish() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::DelayTime::create(1.0 / 30),
        engine::CallFunc::create([weak] {
            if (auto s = std::dynamic_pointer_cast<S_sun>(weak.lock())) s->step();
        }),
    })));
}

void S_sun::step() {
    _turn += 1;
    setRotation(_turn);
    // The back shine is a child and inherits the sun's turn, so -2 times the angle leaves it
    // turning backwards on screen: at 10 degrees it gets -20 and shows at -10.
    if (_back_shine) _back_shine->setRotation(-2 * _turn);
    if (_shine) {
        _shineOpacity = std::fabs(_shineOpacity + _shineStep);
        // The pulse is uneven: from 15 it climbs by 0.5 for 81 steps to 55.5, about 2.7 s, then
        // falls by 1.3 for 32 steps to 13.9, about 1.1 s.
        if (_shineOpacity > 55) _shineStep = -1.3;
        if (_shineOpacity < 15) _shineStep = 0.5;
        _shine->setOpacity(static_cast<int>(_shineOpacity));
        _haloOffset += _haloStep;
        if (_haloOffset > 15 || _haloOffset < -15) _haloStep = -_haloStep;
        if (_sun_halo_1 && _sun_halo_1->getNumberOfRunningActions() == 0)
            _sun_halo_1->setPosition(kHalo + engine::Vec2{_haloOffset, -_haloOffset / 3});
    }
}

bool S_sun::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The three glides add up to 180 left and 180 down in 1.5 s, bending steeper as they go. This
    // is not _leavePos, which lies to the right of home; enter therefore sets its starting place
    // itself.
    runAction(engine::Sequence::create({
        engine::MoveBy::create(kGlide, {-80, -40}),
        engine::MoveBy::create(kGlide, {-60, -60}),
        engine::MoveBy::create(kGlide, {-40, -80}),
        engine::CallFunc::create([weak] {
            if (auto s = weak.lock()) s->setLocalZOrder(kBehindSkyZ);
        }),
    }));
    if (_shine) {
        _shine->removeFromParent(true);
        _shine.reset();
        _sun_halo_1.reset();
    }
    if (_back_shine) _back_shine->runAction(engine::FadeTo::create(0.5, 0));
    Main* main = Main::current();
    if (main) main->toNight();
    if (main)
        if (auto moon = main->_moon.lock()) moon->enter();
    return true;
}

void S_sun::enter() {
    _isTouch = true;
    setLocalZOrder(kSkyZ);
    setPosition(_leavePos);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Taps are allowed again only 2 s after the start, 1 s of rise and 1 s of waiting, and
    // updateNodeData comes last so that it runs with the sun at home and both flags cleared.
    runAction(engine::Sequence::create({
        engine::MoveTo::create(kRise, _enterPos),
        engine::CallFunc::create([weak] {
            if (auto s = std::dynamic_pointer_cast<S_sun>(weak.lock())) s->loadSunshine();
        }),
        engine::DelayTime::create(1),
        engine::CallFunc::create([weak] {
            auto s = std::dynamic_pointer_cast<S_sun>(weak.lock());
            if (!s) return;
            s->_isTouch = false;
            s->_ignoreTouch = false;
            s->updateNodeData();
        }),
    }));
    if (_back_shine) {
        // Stops a fade-out that may still be running and would pull against the fade-in. The
        // turning is unaffected, since step sets it without an action on this sprite.
        _back_shine->stopAllActions();
        _back_shine->runAction(engine::FadeTo::create(0.5, 255));
    }
}

}  // namespace korvel_mermaidpark
