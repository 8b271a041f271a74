/*
 * Moves the moon and its cloud between a place in the sky and a waiting place off to the side, in
 * step with night and day. Both places are worked out once on loading, before initData moves the
 * pair away for the day. A tap sends the pair off and calls the sun; enter brings them back. The
 * touch flag is set while the moon is leaving, away or rising, so taps then start nothing.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_moon.h"

#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sun.h"
#include "zk/services/Globals.h"

namespace korvel_mermaidpark {
namespace {
// Added to the place in the sky: a moon at (100, 600) waits at (300, 350).
const engine::Vec2 kLeaveBy{200, -250};
const engine::Vec2 kCloudAt{23, -54};

// Three legs of equal time that steepen from (-80, -40) to (-40, -80), (-180, -180) in all. The
// moon and the cloud run the same path, so they stay together.
engine::ActionPtr glideAway() {
    return engine::Sequence::create({engine::MoveBy::create(S_sun::kGlide, {-80, -40}),
                                     engine::MoveBy::create(S_sun::kGlide, {-60, -60}),
                                     engine::MoveBy::create(S_sun::kGlide, {-40, -80})});
}
}  // namespace

void S_moon::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _imgName = "common/moon/moon.png";
    _anchor = engine::Vec2{0.5, 0.5};
    _ignoreDetect = true;
    _isTouch = common::Params::boolean(params, "isTouch", false);
}

void S_moon::loadOther() {
    if (Main* main = Main::current()) main->_moon = std::static_pointer_cast<S_moon>(shared_from_this());
    _enterPos = getPosition();
    _leavePos = _enterPos + kLeaveBy;
    _cloudEnterPos = _enterPos + kCloudAt;
    _cloudLeavePos = _cloudEnterPos + kLeaveBy;
    // The cloud is a sibling, not a child, so the moon's rocking does not turn it; it therefore
    // needs its own moves. Without a parent it stays null, hence the checks elsewhere.
    if (engine::Node* parent = getParent()) {
        _cloud = engine::Sprite::create("common/moon/moon_cloud.png");
        _cloud->setPosition(_cloudEnterPos);
        parent->addChild(_cloud, kCloudZ);
    }
    _shine = engine::Sprite::create("common/moon/moonshine.png");
    _shine->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_shine);
}

void S_moon::initData() {
    if (zk::Globals::instance().IS_KORVEL_NIGHT) {
        _isTouch = false;
        return;
    }
    setPosition(_leavePos);
    if (_cloud) _cloud->setPosition(_cloudLeavePos);
    // By day the moon waits with its taps off until enter has run.
    _ignoreTouch = true;
    _isTouch = true;
}

void S_moon::onEnterTransitionFinish() {
    _shine->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::FadeTo::create(1, 55), engine::FadeTo::create(1, 255)})));
    // The two turns cancel out, so the moon does not drift round over time.
    runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::RotateBy::create(1.3, 5), engine::RotateBy::create(1.3, -5)})));
}

bool S_moon::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    runAction(glideAway());
    if (_cloud) _cloud->runAction(glideAway());
    Main* main = Main::current();
    if (main) main->toDay();
    if (main)
        if (auto sun = main->_sun.lock()) sun->enter();
    return true;
}

void S_moon::enter() {
    // Blocks taps during the rise; the callback lifts the block one second after the moon has
    // arrived.
    _isTouch = true;
    setLocalZOrder(kSkyZ);
    // The tap's glide ended down to the left, while the rise starts from the right, so the moon is
    // moved across first.
    setPosition(_leavePos);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::MoveTo::create(S_sun::kRise, _enterPos),
        engine::DelayTime::create(1),
        engine::CallFunc::create([weak] {
            auto m = std::dynamic_pointer_cast<S_moon>(weak.lock());
            if (!m) return;
            m->_isTouch = false;
            m->_ignoreTouch = false;
            m->updateNodeData();
        }),
    }));
    if (_cloud) {
        _cloud->stopAllActions();
        _cloud->setLocalZOrder(kCloudZ);
        _cloud->setPosition(_cloudLeavePos);
        // The cloud starts half a second late and arrives half a second before taps are accepted
        // again.
        _cloud->runAction(engine::Sequence::create({engine::DelayTime::create(0.5), engine::MoveTo::create(S_sun::kRise, _cloudEnterPos)}));
    }
}

}  // namespace korvel_mermaidpark
