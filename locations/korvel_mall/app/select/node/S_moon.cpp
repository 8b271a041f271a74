/*
 * Builds the moon with its cloud, glow and twinkling points, and plays its part in the change
 * between night and day. The cloud and the points are siblings of the moon, not children, so they
 * don't rock with it and have to be moved, faded or removed on their own. initData attaches the
 * cloud and sets the night or day start; fallen clears the points, turns the floor to day and
 * calls in the sun; enter brings moon and cloud back.
 */
#include "locations/korvel_mall/app/select/node/S_moon.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "locations/korvel_mall/app/select/floor/Floor4.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/S_sun.h"
#include "zk/random/RD.h"
#include "zk/services/Globals.h"

namespace korvel_mall {
namespace {
// A random time or scale of 0.5 to 1.0 in tenths.
double tenths() { return static_cast<double>(zk::RD::number(5, 10)) / 10.0; }
}  // namespace

void S_moon::ctor(const nlohmann::json& params) {
    SkyBody::ctor(params);
    _imgName = "select/4/background/moon.png";
    _cloudEnterPos = _position + kCloudOffset;
    _cloudLeavePos = _cloudEnterPos + kParkOffset;
}

void S_moon::loadOther() {
    if (Main* m = Main::current()) m->_moon = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    loadCloud();
    loadShine();
    runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::RotateBy::create(1.3, 5), engine::RotateBy::create(1.3, -5)})));
}

void S_moon::loadCloud() {
    // The cloud stands on the moon's holder; the moon is built before it is attached, so
    // the cloud joins the holder once there is one (initData at the latest).
    _cloud = engine::Sprite::create("select/4/background/moon_cloud.png");
    _cloud->setPosition(_cloudEnterPos);
}

void S_moon::loadShine() {
    _shine = engine::Sprite::create("select/4/background/moonshine.png");
    _shine->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_shine, -1);
    _shine->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::FadeTo::create(1, 55), engine::FadeTo::create(1, 255)})));
}

void S_moon::initData() {
    // The parent check keeps a second call from adding the cloud again.
    if (_cloud && !_cloud->getParent() && getParent()) getParent()->addChild(_cloud, kPointZ);
    if (zk::Globals::instance().IS_KORVEL_NIGHT) {
        loadLightPoint();
        _isTouch = false;
        return;
    }
    // By day the moon and its cloud start at their leaving points, ready for enter, and no points
    // are lit.
    setPosition(_leavePos);
    if (_cloud) _cloud->setPosition(_cloudLeavePos);
    _isTouch = true;
}

void S_moon::loadLightPoint() {
    engine::Node* parent = getParent();
    if (!parent) return;
    _lightPoint.clear();
    for (const engine::Vec2& at : kPoints) {
        auto p = engine::Sprite::create("select/4/background/moon_point.png");
        p->setPosition(at);
        p->setScale(tenths());
        p->setOpacity(0);
        p->setVisible(false);
        parent->addChild(p, kPointZ);
        _lightPoint.push_back(p);
    }
    lightPointAction();
}

void S_moon::lightPointAction() {
    for (const auto& p : _lightPoint) {
        p->setVisible(true);
        // Each point draws its own wait and fade times, so the six don't twinkle in step. They
        // start at opacity 0 and stay unseen during the wait.
        const double wait = tenths();
        const double down = tenths();
        const double up = tenths();
        p->runAction(engine::Sequence::create(
            {engine::DelayTime::create(wait),
             engine::Repeat::forever(engine::Sequence::create({engine::FadeTo::create(down, 55), engine::FadeTo::create(up, 255)}))}));
    }
}

void S_moon::lightPointStop() {
    for (const auto& p : _lightPoint) {
        // The endless twinkle has to end first, or it would go on changing the opacity against the
        // fade-out. The parent keeps the sprites alive until RemoveSelf, so the list can be
        // cleared at once and refilled while the old ones fade.
        p->stopAllActions();
        p->runAction(engine::Sequence::create({engine::FadeTo::create(0.5, 0), engine::RemoveSelf::create()}));
    }
    _lightPoint.clear();
}

void S_moon::fallen() {
    if (_cloud) {
        // Raised one above the moon so that the cloud stays in front on the way down; each node
        // gets an action of its own.
        _cloud->setLocalZOrder(getLocalZOrder() + 1);
        _cloud->runAction(fallAction());
    }
    runAction(fallAction());
    lightPointStop();
    if (Floor4* f = builder()) f->toDay();
    if (Main* m = Main::current())
        if (auto sun = std::dynamic_pointer_cast<S_sun>(m->_sun.lock())) sun->enter();
}

void S_moon::enter() {
    SkyBody::enter();
    if (!_cloud) return;
    // Drops what is left of a fall, so that it can't pull against the move back in.
    _cloud->stopAllActions();
    _cloud->setLocalZOrder(kSkyZ);
    _cloud->setPosition(_cloudLeavePos);
    _cloud->runAction(engine::Sequence::create({engine::DelayTime::create(0.5), engine::MoveTo::create(1, _cloudEnterPos)}));
}

}  // namespace korvel_mall
