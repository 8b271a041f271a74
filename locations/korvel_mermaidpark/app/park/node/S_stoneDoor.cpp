/*
 * Raises a door in small trembling steps or lowers it in one eased move, and stores which way it
 * stands. Opening starts a repeating action that calls riseStep after every step, and riseStep
 * decides when to light the box, stop and settle. The status changes before the motion starts, so
 * it tells where the door is heading, not where it is. The parent mountain supplies the box and
 * the feedback, and each use of it allows for null.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_stoneDoor.h"

#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/D_box.h"
#include "locations/korvel_mermaidpark/app/park/node/S_mountain.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_stoneDoor::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_stoneDoor";
    _imgName = kPicture;
    _ignoreDetect = true;
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
}

void S_stoneDoor::onRender() {
    common::StaticNode::onRender();
    if (Main* main = Main::current()) main->_stoneDoor = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_stoneDoor::initData() {
    if (_status != kOpen) return;
    // The shift starts from _position, the place closeDoor returns to: with y 100 and height 250
    // the open door stands at 300.
    setPosition(_position.x, _position.y + getContentSize().height - kTopGap);
    setLocalZOrder(kDoorZ);
}

void S_stoneDoor::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (S_mountain* m = mountain()) m->_stoneDoor = std::static_pointer_cast<S_stoneDoor>(shared_from_this());
}

S_mountain* S_stoneDoor::mountain() const { return dynamic_cast<S_mountain*>(getParent()); }

void S_stoneDoor::setStatus(int status) {
    _status = status;
    setParam("status", status);
}

void S_stoneDoor::openDoor(std::function<void()> callback) {
    if (_status == kOpen) return;
    setStatus(kOpen);
    S_mountain* m = mountain();
    if (m) m->openDoorFeedback();
    if (D_box* box = m ? m->box() : nullptr; box && box->getPositionY() < S_mountain::kBoxCaveY) box->_ignoreTouch = true;
    const double maxY = getPositionY() + getContentSize().height - kTopGap;
    zk::soundEffect().play(kRiseSound);
    // The door runs this endless action itself, so a strong pointer inside it would keep the door
    // alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // One step lasts 0.08 s: the shake goes 1 left, 2 right and 1 left, which adds up to zero,
    // while the door gains 2 in height. The steps repeat until riseStep stops them by tag.
    auto step = engine::Sequence::create({
        engine::Spawn::create({
            engine::Sequence::create({engine::MoveBy::create(kStep / 4, {-kShake, 0}),
                                      engine::MoveBy::create(kStep / 2, {2 * kShake, 0}),
                                      engine::MoveBy::create(kStep / 4, {-kShake, 0})}),
            engine::MoveBy::create(kRiseTime, {0, kRise}),
        }),
        engine::CallFunc::create([weak, maxY, callback] {
            if (auto d = std::dynamic_pointer_cast<S_stoneDoor>(weak.lock())) d->riseStep(maxY, callback);
        }),
    });
    auto rise = engine::Repeat::forever(step);
    rise->setTag(kRiseTag);
    runAction(rise);
}

void S_stoneDoor::riseStep(double maxY, const std::function<void()>& callback) {
    S_mountain* m = mountain();
    D_box* box = m ? m->box() : nullptr;
    // The door passes its mark before it sinks by 10: with a mark of 300, a door at 299 climbs
    // once more, is stopped at 301 and settles at 291.
    if (getPositionY() > maxY) {
        stopActionByTag(kRiseTag);
        if (m) m->stopFeedback();
        auto done = callback;
        runAction(engine::Sequence::create({
            engine::Ease::create(engine::MoveBy::create(kSinkTime, {0, -kSink}), engine::Easing(engine::Easing::Curve::SineIn)),
            engine::CallFunc::create([done] {
                if (done) done();
            }),
        }));
    } else if (getPositionY() > kLightShare * maxY) {
        // The share is taken of the mark's y, not of the distance covered: a mark of 300 lights
        // the box above y 240. Later steps come here too, hence the _isShowEff test.
        if (box && !box->_isShowEff && box->getPositionY() < S_mountain::kBoxCaveY) box->openLight();
    }
}

void S_stoneDoor::closeDoor(std::function<void()> callback) {
    if (_status == kClosed) return;
    setStatus(kClosed);
    S_mountain* m = mountain();
    if (D_box* box = m ? m->box() : nullptr; box && box->getPositionY() < S_mountain::kBoxCaveY) box->closeLight();
    runAction(engine::Sequence::create({
        engine::Ease::create(engine::MoveTo::create(kCloseTime, _position), engine::Easing(engine::Easing::Curve::SineIn)),
        engine::CallFunc::create([callback] {
            if (callback) callback();
        }),
    }));
}

bool S_stoneDoor::canBeTouch(const engine::Vec2& p) { return isTouchNotAlpha(p.x, p.y); }

bool S_stoneDoor::onTouchBegan2(double, double, const engine::TouchEvent&) {
    S_mountain* m = mountain();
    if (!m || m->_isActive == S_mountain::kUnsolved) return false;
    if (_isTouch) return true;
    _isTouch = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto done = [weak] {
        if (auto d = std::dynamic_pointer_cast<S_stoneDoor>(weak.lock())) d->_isTouch = false;
    };
    // Choosing by the status keeps both methods clear of their early return, where done would not
    // run and _isTouch would go on blocking taps.
    if (_status == kClosed) openDoor(done);
    else closeDoor(done);
    return true;
}

}  // namespace korvel_mermaidpark
