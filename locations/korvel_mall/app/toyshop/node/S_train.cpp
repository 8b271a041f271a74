/*
 * Runs the toy train to and fro between two tunnels, in steps of a tenth of a second that a tap
 * starts and stops. After each step the train saves its place, then checks its x against the
 * tunnel limits and the smoke limits. The running direction, the sign of the x scale and the flag
 * _isTopHide together tell which phase it is in, so a turn has to change them together. While
 * _isTouch is set, taps are ignored.
 */
#include "locations/korvel_mall/app/toyshop/node/S_train.h"

#include <cmath>

#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mall/app/toyshop/node/S_carriage.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

void S_train::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_train";
    // Anchored at its left end, the train flips about its position when the x scale turns
    // negative: at x 2900 and scale -1 it covers 2446 to 2900.
    _anchor = engine::Vec2{0, 0};
    _contentSizeParam = engine::Size{kWidth, kHeight};
    // Standing and facing left on every visit: neither is saved.
    _status = 0;
    _dir = -1;
}

void S_train::loadOther() {
    _parts[1] = engine::Sprite::create("toyshop/static/train/top.png");
    _parts[1]->setAnchorPoint({0.5, 0});
    _parts[1]->setPosition({74.0, 4.7});
    addChild(_parts[1]);
    auto wheel = engine::Sprite::create("toyshop/static/train/wheel2.png");
    wheel->setPosition({83.3, 7});
    _parts[1]->addChild(wheel);
    for (int i = 0; i < 3; ++i) {
        _parts[2 + i] = engine::Sprite::create("toyshop/static/train/join.png");
        // The couplings sit 105 apart, at x 140.6, 245.6 and 350.6, drawn behind the train's other
        // pieces.
        _parts[2 + i]->setPosition({140.6 + 105.0 * i, kCouplingY});
        addChild(_parts[2 + i], -1);
    }
    loadParticle();
}

void S_train::loadParticle() {
    const char* names[3] = {nullptr, "huochelz", "huochetuowei"};
    const engine::Vec2 at[3] = {{}, {42.0, 80.5}, {297, 7}};
    for (int i = 1; i <= 2; ++i) {
        // Calling this again replaces the old systems instead of adding more.
        if (_particles[i]) _particles[i]->removeFromParent();
        _particles[i] = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle(names[i], this, false));
        _particles[i]->setPosition(at[i]);
        _particles[i]->setLocalZOrder(500);
        // Both start switched off; updateSmokeShow and updateCarShow turn them on with
        // resetSystem.
        _particles[i]->stopSystem();
    }
}

// Running right at x 3600 with scale -1, the saved x is 3600 - 454 = 3146. A position passed in by
// the caller is used unchanged.
void S_train::updateNodeData(std::optional<engine::Vec2> savePosition) {
    // Saved as its right end, a train left running right would come back facing left a
    // whole train length further on, up to past the world's end with all it carries.
    if (!savePosition && getScaleX() < 0)
        savePosition = engine::Vec2{getPositionX() + getContentSize().width * getScaleX(), getPositionY()};
    common::StaticNode::updateNodeData(savePosition);
}

bool S_train::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Set during the brake and from entering the left tunnel until leaving it, so the train cannot
    // be stopped while partly hidden there.
    if (_isTouch) return false;
    _status = _status == 0 ? 1 : 0;
    if (_status == 1) workAction();
    else stopWork();
    return true;
}

void S_train::workAction() {
    _parts[1]->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::ScaleTo::create(0.3, 0.95, 1.05), engine::ScaleTo::create(0.3, 1)})));
    for (int i = 2; i <= 4; ++i)
        _parts[i]->runAction(engine::Repeat::forever(
            engine::Sequence::create({engine::MoveBy::create(0.3, {0, 5}), engine::MoveBy::create(0.3, {0, -5})})));
    for (const auto& weak : _carriages)
        if (auto c = weak.lock()) c->workAction();
    playWorkSnd();
    run();
}

void S_train::run() {
    // A second repeat would double the speed. The direction is read when the move is built, so a
    // turn must call stopRun and then run again.
    if (_runAct) return;
    _runAct = runAction(engine::Repeat::forever(engine::Sequence::create(
        {engine::MoveBy::create(kStep, {_dir * _speed, 0}), engine::CallFunc::create([this] {
             updateNodeData();
             updateCarShow();
             updateSmokeShow();
         })})));
}

void S_train::stopRun() {
    stopAllActions();
    _runAct = nullptr;
}

void S_train::stopWork() {
    _parts[1]->stopAllActions();
    // Stopping can catch the pieces in mid-bounce, so scale and height are put back by hand;
    // otherwise each stop could leave them a little off.
    _parts[1]->setScale(1);
    for (int i = 2; i <= 4; ++i) {
        _parts[i]->stopAllActions();
        _parts[i]->setPositionY(kCouplingY);
    }
    for (const auto& weak : _carriages)
        if (auto c = weak.lock()) c->stopWork();
    for (int i = 1; i <= 2; ++i) _particles[i]->stopSystem();
    _particles[1]->setVisible(false);
    // Marks the smoke as off, so that updateSmokeShow brings it back on the next run once the
    // train is in the open.
    _isPartcileHide = true;
    if (_workSound) {
        zk::SoundService& s = zk::sound();
        s.stopSoundArea(_workSound);
        // The sound is not cut: it jumps to its closing part and plays out. The callback has to go
        // too, or reaching kLoopTo would send it back to kLoopFrom.
        s.setCurrentTime(_workSound, kLoopTo);
        s.clearTimeCallback(_workSound);
        _workSound = 0;
    }
    brake();
}

void S_train::brake() {
    stopRun();
    _isTouch = true;
    // The signed scale is kept, so a mirrored train goes from -1 to -0.95 and back to -1 without
    // flipping.
    const double sx = getScaleX();
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Ease::create(engine::MoveBy::create(0.3, {_dir * kBrakeSlide, 0}),
                                                     engine::Easing(engine::Easing::Curve::Out, 5)),
                                engine::ScaleTo::create(0.3, sx * 0.95, getScaleY())}),
         engine::ScaleTo::create(0.1, sx, _size), engine::CallFunc::create([this] { _isTouch = false; })}));
}

// Gives plain pointers that own nothing, for use at once. A carriage that is not listed or no
// longer exists comes as null, which the caller must skip.
std::vector<engine::Node*> S_train::group(bool front) const {
    std::vector<engine::Node*> out;
    auto carriage = [this](std::size_t i) -> engine::Node* {
        auto c = i < _carriages.size() ? _carriages[i].lock() : nullptr;
        return c.get();
    };
    if (front) out = {_parts[1].get(), _parts[2].get(), carriage(0)};
    else out = {_parts[4].get(), carriage(1), carriage(2)};
    return out;
}

void S_train::hideOrShowPart(bool hide) {
    // The choice follows _dir, so at a turn the old front is shown before _dir changes and the new
    // front hidden after it.
    for (engine::Node* n : group(_dir == -1))
        if (n) n->setVisible(!hide);
}

// Each branch moves the train one phase on, and _isTopHide keeps a phase from firing twice. Going
// left from 2700, the step to 2688 hides the front and the step to 2472 turns the train and puts
// it at 2900. Going right, 3128 is the first step past 3119 and shows the front again; there
// _isTopHide means the left tunnel is behind, so the next limit is the right turn.
void S_train::updateCarShow() {
    const double x = getPositionX();
    if (_dir == -1 && !_isTopHide && x < kEnterLeft) {
        _isTouch = true;
        _isTopHide = true;
        hideOrShowPart(true);
        _particles[2]->stopSystem();
    } else if (_dir == -1 && _isTopHide && x < kTurnLeft) {
        _isTopHide = false;
        setPositionX(kTurnLeftTo);
        stopRun();
        setScaleX(-std::fabs(getScaleX()));
        hideOrShowPart(false);
        _dir = 1;
        hideOrShowPart(true);
        // Must come after stopRun, which would also cancel this pause.
        runAction(engine::Sequence::create({engine::DelayTime::create(kTurnPause), engine::CallFunc::create([this] { run(); })}));
    } else if (_dir == 1 && !_isTopHide && x > kLeaveLeft) {
        _isTouch = false;
        _isTopHide = true;
        hideOrShowPart(false);
        _particles[2]->resetSystem();
    } else if (_dir == 1 && _isTopHide && x > kTurnRight) {
        _isTopHide = false;
        stopRun();
        setScaleX(std::fabs(getScaleX()));
        setPositionX(kTurnRightTo);
        _dir = -1;
        run();
    }
}

void S_train::updateSmokeShow() {
    const double x = getPositionX();
    // The on and off limits lie apart so the smoke does not flicker at the edge: between 2973 and
    // 3000, and between 4150 and 4173, it stays as it was.
    if ((x < kSmokeOffLeft || x > kSmokeOffRight) && !_isPartcileHide) {
        _particles[1]->stopSystem();
        _isPartcileHide = true;
    } else if (x > kSmokeOnLeft && x < kSmokeOnRight && _isPartcileHide) {
        _particles[1]->setVisible(true);
        _particles[1]->resetSystem();
        _isPartcileHide = false;
    }
}

void S_train::playWorkSnd() {
    _workSound = zk::soundEffect().play(kWorkSound);
    common::Tool::setEffect(static_cast<int>(_workSound), {getPositionX(), 0});
    // The callbacks keep their own copy of the handle, since stopWork sets _workSound to 0. The
    // loop repeats 5.009 - 1.488 = 3.521 seconds of sound.
    const zk::SoundHandle h = _workSound;
    // This wait runs on the train itself, so a stop within the first 0.1 seconds cancels it
    // through stopRun and no loop is set on the closing sound.
    runAction(engine::Sequence::create({engine::DelayTime::create(kMarkDelay), engine::CallFunc::create([h] {
                                            zk::sound().setTimeCallback(h, kLoopTo, [h] { zk::sound().setCurrentTime(h, kLoopFrom); });
                                        })}));
}

}  // namespace korvel_mall::toyshop
