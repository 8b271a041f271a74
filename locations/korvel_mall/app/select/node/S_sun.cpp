/*
 * Drives the sun between day and night on top of SkyBody's movement. loadOther registers it with
 * the main layer and starts its endless turning, and initData then picks the state from the global
 * night flag. The rays in _shine hang from the sun's parent, not from the sun, so they do not turn
 * with it and have to be removed explicitly. Falling starts the garden's night and the moon's
 * entry.
 */
#include "locations/korvel_mall/app/select/node/S_sun.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/select/floor/Floor4.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/S_moon.h"
#include "zk/services/Globals.h"

namespace korvel_mall {

void S_sun::ctor(const nlohmann::json& params) {
    SkyBody::ctor(params);
    _imgName = "select/4/background/sun.png";
}

void S_sun::loadOther() {
    if (Main* m = Main::current()) m->_sun = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    backShine();
    runAction(engine::Repeat::forever(engine::RotateBy::create(1, 30)));
}

void S_sun::backShine() {
    _back_shine = engine::Sprite::create("select/4/background/sunshine2.png");
    _back_shine->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_back_shine, -1);
    // The child turns inside a parent that itself turns 30 degrees a second, so on screen it goes
    // 30 - 60 = -30 degrees a second.
    _back_shine->runAction(engine::Repeat::forever(engine::RotateBy::create(1, -60)));
}

void S_sun::initData() {
    if (zk::Globals::instance().IS_KORVEL_NIGHT) {
        // At night the sun is parked at its leaving place and gets no rays.
        setPosition(_leavePos);
        _isTouch = true;
        return;
    }
    loadSunshine();
}

void S_sun::loadSunshine() {
    engine::Node* parent = getParent();
    if (!parent) return;
    // Old rays go first, so a repeated call does not leave two sets on the parent.
    sunshineRemove();
    _shine = engine::Sprite::create("select/4/background/sunshine1.png");
    _shine->setAnchorPoint({0.6, 1});
    _shine->setPosition(getPosition());
    _shine->setOpacity(15);
    parent->addChild(_shine, getLocalZOrder());
    // One pulse takes 4 seconds: opacity climbs from 15 to 55 in 3 and drops back in 1, ending
    // where the next round begins.
    _shine->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::FadeTo::create(3, 55), engine::FadeTo::create(1, 15)})));
    auto halo1 = engine::Sprite::create("select/4/background/sun_halo_1.png");
    halo1->setPosition(136, 283);
    _shine->addChild(halo1);
    // The two moves cancel out, so the halo returns to its start after 6 seconds and does not
    // drift over many rounds. The second halo does the same in 4.
    halo1->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::MoveBy::create(3, {15, -5}), engine::MoveBy::create(3, {-15, 5})})));
    auto halo2 = engine::Sprite::create("select/4/background/sun_halo_2.png");
    halo2->setPosition(141, 284);
    _shine->addChild(halo2);
    halo2->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::MoveBy::create(2, {-3, -3}), engine::MoveBy::create(2, {3, 3})})));
}

void S_sun::sunshineRemove() {
    // The halos are children of _shine and leave with it. Resetting the pointer lets a later call
    // skip this step.
    if (_shine) {
        _shine->removeFromParent();
        _shine.reset();
    }
    if (_back_shine) _back_shine->runAction(engine::FadeTo::create(0.5, 0));
}

// The z order drops only after the fall has finished, since it is the second step of the sequence.
// The rays' removal, the garden's night and the moon's entry do not wait for it; they start as the
// fall begins.
void S_sun::fallen() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({fallAction(), engine::CallFunc::create([weak] {
                                            if (auto s = weak.lock()) s->setLocalZOrder(kHiddenZ);
                                        })}));
    sunshineRemove();
    if (Floor4* f = builder()) f->toNight();
    if (Main* m = Main::current())
        if (auto moon = std::dynamic_pointer_cast<S_moon>(m->_moon.lock())) moon->enter();
}

void S_sun::enter() {
    SkyBody::enter();
    if (_back_shine) _back_shine->runAction(engine::FadeTo::create(0.5, 255));
}

}  // namespace korvel_mall
