/*
 * Builds a bell with hanging pendants and layers two motions on them: an endless idle sway started
 * at load, and a ring started by a tap. The pendants are children of the bell sprite, so they
 * follow its swing and add their own. Both motions use relative turns that sum to zero, which
 * brings the parts back to where they began. _isTouch blocks a second ring until the bell's
 * sequence has ended.
 */
#include "locations/korvel_mall/app/toyshop/node/S_chime.h"

#include <string>

#include "engine/Random.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

void S_chime::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_chime";
    _contentSizeParam = engine::Size{kWidth, kHeight};
    _ignoreDetect = true;
}

void S_chime::loadOther() {
    auto hook = engine::Sprite::create("toyshop/static/chime/7.png");
    hook->setPosition({41.8, 146.4});
    addChild(hook);
    _thing1 = engine::Sprite::create("toyshop/static/chime/1.png");
    _thing1->setAnchorPoint({0.5, 1});
    _thing1->setPosition({40, 150});
    addChild(_thing1);
    _thing.clear();
    for (int i = 0; i < 5; ++i) {
        auto pendant = engine::Sprite::create("toyshop/static/chime/" + std::to_string(i + 2) + ".png");
        pendant->setAnchorPoint({0.5, 1});
        pendant->setPosition(kPendants[i].at);
        _thing1->addChild(pendant, kPendants[i].z);
        _thing.push_back(pendant);
    }
    thingShake();
}

void S_chime::thingShake() {
    for (std::size_t i = 0; i < _thing.size(); ++i) {
        const double a = kPendants[i].idleAngle;
        // A random 1.0 to 1.5 s for each pendant keeps them from swaying in step.
        const double t = static_cast<double>(engine::Random::instance().integer(10, 15)) * 0.1;
        // One round turns by a, -2a and a, so nothing drifts however long it repeats: with a = -5
        // the angle goes to -5, 5 and back to 0 in 2t seconds.
        _thing[i]->runAction(engine::Repeat::forever(engine::Sequence::create(
            {engine::RotateBy::create(t / 2, a), engine::RotateBy::create(t, -2 * a), engine::RotateBy::create(t / 2, a)})));
    }
}

bool S_chime::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return false;
    _isTouch = true;
    shakeAction(kTapAngle);
    return false;
}

void S_chime::shakeAction(double angle) {
    zk::soundEffect().play(kTapSound);
    // With the tap angle of 8 the bell swings to 8, -8, 4, -4 and 0. Its last step frees _isTouch,
    // so the lock lasts exactly as long as this sequence.
    _thing1->runAction(engine::Sequence::create(
        {engine::RotateBy::create(0.2, angle), engine::RotateBy::create(0.4, -2 * angle),
         engine::RotateBy::create(0.4, 1.5 * angle), engine::RotateBy::create(0.3, -angle),
         engine::RotateBy::create(0.3, 0.5 * angle), engine::CallFunc::create([this] { _isTouch = false; })}));
    for (std::size_t i = 0; i < _thing.size(); ++i) {
        const double f = kPendants[i].tapFactor;
        // The idle sway is not stopped. A factor of 0.8 adds 40, -40, 24, -8, 8 and finally 0
        // degrees; a negative factor mirrors this. The fifth pendant starts 0.2 s late and is done
        // after 1.55 s, just before the bell accepts a new tap.
        _thing[i]->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.05 * static_cast<double>(i)), engine::RotateBy::create(0.15, 50 * f),
             engine::RotateBy::create(0.3, -100 * f), engine::RotateBy::create(0.3, 80 * f),
             engine::RotateBy::create(0.2, -40 * f), engine::RotateBy::create(0.2, 20 * f),
             engine::RotateBy::create(0.2, -10 * f)}));
    }
}

}  // namespace korvel_mall::toyshop
