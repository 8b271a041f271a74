/*
 * Builds each motion as an action or a sequence and starts it on the node it is given. Most
 * motions go through run(), which first stops whatever holds the same tag, so motions with
 * different tags can play side by side while a second one of a kind replaces the first. The
 * squashes also read their rest scale through restScale() before run() is called, because that
 * scale is kept in the very action run() stops. A callback is the last step of its sequence, so a
 * motion replaced midway does not reach its callback. The wave is a setting of the picture and not
 * an action.
 */
#include "common/tool/ActionFn.h"

#include <cmath>
#include <numbers>

#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Spawn.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Show.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"

namespace common {
namespace {

// Calls fn when the node still exists.
engine::ActionPtr guardedCall(engine::Node& node, std::function<void()> fn) {
    // A strong pointer captured here would let the action keep alive the node it runs on. An empty
    // fn is allowed and does nothing.
    std::weak_ptr<engine::Node> weak = node.weak_from_this();
    return engine::CallFunc::create([weak, fn] {
        if (fn && !weak.expired()) fn();
    });
}

// A squash or bounce remembers the scale it returns to, so a new one started while it
// runs returns there too instead of to a squashed scale.
class Squash : public engine::Sequence {
public:
    Squash(std::vector<engine::ActionPtr> steps, engine::Vec2 rest) : engine::Sequence(std::move(steps)), rest(rest) {}
    engine::Vec2 rest;
};

// The cast gives null when no action has the tag, and the current scale is then the rest scale.
// With a squash under way, a node of rest scale 1 that stands at 1.05 still yields 1, so repeated
// taps do not add up.
engine::Vec2 restScale(engine::Node& node) {
    if (auto* running = dynamic_cast<Squash*>(node.getActionByTag(ActionFn::kSquashTag).get())) return running->rest;
    return {node.getScaleX(), node.getScaleY()};
}

// The old action is stopped before the new one gets the tag and starts; the other way round, the
// stop could hit the new action as well.
engine::ActionPtr run(engine::Node& node, int tag, engine::ActionPtr action) {
    node.stopActionByTag(tag);
    action->setTag(tag);
    return node.runAction(action);
}

// The rotation of a damped swing over its whole length.
class DampedSwing : public engine::ActionInterval {
public:
    // The length comes from swingDuration(), so the swing has shrunk to about kRestDegrees when
    // the action ends.
    DampedSwing(const ActionFn::SwingOptions& o, double startAngle)
        : engine::ActionInterval(ActionFn::swingDuration(o)), _o(o), _start(startAngle) {}
    // t is the share of the duration that has passed, and s the same in seconds. At t = 0 the sine
    // is 0 and the offset is whole, so the node starts from its own angle without a jump. With
    // frequency 1, amplitude 1 and no offset, s = 0.25 gives 10 x e^-0.375, about 6.9 degrees.
    void update(double t) override {
        if (!_target) return;
        double s = t * _duration;
        double amp = ActionFn::kSwingDegrees * _o.amplitude * std::exp(-ActionFn::kSwingDecay * s);
        double swing = amp * std::sin(2 * std::numbers::pi * _o.frequency * s);
        // The start offset from the target dies out with the swing.
        double offset = (_start - _o.targetAngle) * std::exp(-ActionFn::kSwingDecay * s);
        // The decaying terms never quite reach 0, so the last update sets the target angle
        // exactly.
        _target->setRotation(t >= 1 ? _o.targetAngle : _o.targetAngle + offset + swing);
    }
    // The copy keeps the start angle stored here; it does not read the node's rotation again.
    engine::ActionPtr clone() const override { return std::make_shared<DampedSwing>(_o, _start); }

private:
    ActionFn::SwingOptions _o;
    double _start;
};

}  // namespace

// Solves kSwingDegrees x amplitude x e^(-kSwingDecay x s) = kRestDegrees for s. Amplitude 1 gives
// ln(10 / 0.2) / 1.5, about 2.6 seconds. The lower bound on amp keeps the logarithm from going
// negative, so a tiny or zero amplitude lasts 0 seconds.
double ActionFn::swingDuration(const SwingOptions& o) {
    double amp = std::max(kRestDegrees, std::fabs(kSwingDegrees * o.amplitude));
    return std::log(amp / kRestDegrees) / kSwingDecay;
}

engine::ActionPtr ActionFn::swingAction2(engine::Node& node, const SwingOptions& options) {
    SwingOptions o = options;
    // The negated test also catches NaN, which a plain "<= 0" would let through.
    if (!(o.frequency > 0)) o.frequency = 1;
    // The rotation is read now, so a swing that replaces another goes on from the angle reached.
    auto swing = std::make_shared<DampedSwing>(o, node.getRotation());
    return run(node, kSwingTag, engine::Sequence::create({swing, guardedCall(node, o.callback)}));
}

// The amount multiplies the rest scale, not the scale of the moment. With the defaults, a node of
// scale 1 goes to 1.05 in 0.1 seconds and is back after 0.2.
engine::ActionPtr ActionFn::slowAction(engine::Node& node, std::optional<double> time, std::optional<double> scaleBy,
                                       std::function<void()> callback) {
    const double t = time.value_or(kSlowActionTime);
    const double amount = scaleBy.value_or(kSlowActionAmount);
    engine::Vec2 r = restScale(node);
    return run(node, kSquashTag,
               std::make_shared<Squash>(std::vector<engine::ActionPtr>{engine::ScaleTo::create(t, r.x * amount, r.y * amount),
                                                                      engine::ScaleTo::create(t, r.x, r.y),
                                                                      guardedCall(node, std::move(callback))},
                                        r));
}

// With amount 1 and rest scale 1, k is 0.1: the node goes to 1.1 x 0.9, then to 0.95 x 1.05, then
// back to 1 x 1. The overshoot is half the squash, and the whole takes three times t.
engine::ActionPtr ActionFn::slowAction2(engine::Node& node, std::optional<double> time, double amount,
                                        std::function<void()> callback) {
    const double t = time.value_or(kSlowAction2Time);
    engine::Vec2 r = restScale(node);
    double k = 0.1 * amount;
    return run(node, kSquashTag,
               std::make_shared<Squash>(std::vector<engine::ActionPtr>{engine::ScaleTo::create(t, r.x * (1 + k), r.y * (1 - k)),
                                                                      engine::ScaleTo::create(t, r.x * (1 - k / 2), r.y * (1 + k / 2)),
                                                                      engine::ScaleTo::create(t, r.x, r.y),
                                                                      guardedCall(node, std::move(callback))},
                                        r));
}

// Unlike slowAction(), t is the whole length, half for each way. With a = 1, b = 2 and rest scale
// 1, the node reaches 1.1 x 0.8 at t / 2.
engine::ActionPtr ActionFn::feedback(engine::Node& node, double a, double b, double t, std::function<void()> callback) {
    engine::Vec2 r = restScale(node);
    return run(node, kSquashTag,
               std::make_shared<Squash>(std::vector<engine::ActionPtr>{engine::ScaleTo::create(t / 2, r.x * (1 + 0.1 * a), r.y * (1 - 0.1 * b)),
                                                                      engine::ScaleTo::create(t / 2, r.x, r.y),
                                                                      guardedCall(node, std::move(callback))},
                                        r));
}

// Each factor applies to the rest scale and not to the step before it. The whole takes (number of
// factors + 1) x t; with no factors only the return to rest is left.
engine::ActionPtr ActionFn::squashThrough(engine::Node& node, const std::vector<engine::Vec2>& factors, double t,
                                          std::function<void()> callback) {
    const engine::Vec2 r = restScale(node);
    std::vector<engine::ActionPtr> steps;
    for (const engine::Vec2& f : factors) steps.push_back(engine::ScaleTo::create(t, r.x * f.x, r.y * f.y));
    steps.push_back(engine::ScaleTo::create(t, r.x, r.y));
    steps.push_back(guardedCall(node, std::move(callback)));
    return run(node, kSquashTag, std::make_shared<Squash>(std::move(steps), r));
}

// The angles are absolute, so the sway is about 0 whatever rotation the node had. The first leg
// starts from the node's present angle.
engine::ActionPtr ActionFn::swayAction(engine::Node& node, double s, double amount) {
    return run(node, kSwayTag,
               engine::Repeat::forever(engine::Sequence::create(
                   {engine::RotateTo::create(s, amount), engine::RotateTo::create(s, -amount)})));
}

// Shares its tag with swayAction(), since both turn the node: starting one ends the other. The
// four steps follow one another, 2.4 seconds a round. The scale at the call becomes the one
// breathed back to, so the node should stand at its normal scale then.
engine::ActionPtr ActionFn::breathAction(engine::Node& node, double step, double angle) {
    double sx = node.getScaleX(), sy = node.getScaleY();
    return run(node, kSwayTag,
               engine::Repeat::forever(engine::Sequence::create(
                   {engine::ScaleTo::create(0.8, sx, sy * (1 + 0.1 * step)), engine::RotateTo::create(0.4, angle),
                    engine::ScaleTo::create(0.8, sx, sy), engine::RotateTo::create(0.4, 0)})));
}

// Stops every action on the picture, not just one tag, so a day fade still under way cannot hide
// the picture after night has come. Show precedes the fade in and Hide follows the fade out, as a
// hidden picture would show neither.
engine::ActionPtr ActionFn::nightPictureFade(engine::Node& picture, bool night) {
    picture.stopAllActions();
    if (night)
        return picture.runAction(
            engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(kNightFadeSeconds, 255)}));
    return picture.runAction(
        engine::Sequence::create({engine::FadeTo::create(kNightFadeSeconds, 0), engine::Hide::create()}));
}

// The jump has no displacement, so the node lands where it took off. Calling again during the
// delay starts the wait anew.
engine::ActionPtr ActionFn::jumpAction(engine::Node& node, double delay, double height) {
    return run(node, kJumpTag,
               engine::Sequence::create({engine::DelayTime::create(delay), engine::JumpBy::create(0.3, {0, 0}, height, 1)}));
}

void ActionFn::shaderWave(engine::Node& node) { shaderWave(node, WaveOptions{}); }

void ActionFn::shaderWave(engine::Node& node, const WaveOptions& options) {
    auto* picture = dynamic_cast<engine::Sprite*>(&node);
    if (!picture) return;
    // Stop is looked at first, so the other settings do not matter when it is set.
    if (options.stop) {
        picture->setWave(std::nullopt);
        return;
    }
    // A setting left out takes the default and not the value of a wave already running. An
    // explicit 0 is kept.
    picture->setWave(engine::Sprite::Wave{options.high.value_or(kWaveHigh), options.speed.value_or(kWaveSpeed),
                                          options.waveNum.value_or(kWaveNum), options.offY.value_or(kWaveOffY)});
}

std::shared_ptr<engine::Node> ActionFn::loadRotUpPar(const std::string& name, engine::Node& node,
                                                    const engine::Vec2& point, double rise, double turn, double z) {
    auto burst = Tool::createParticle(name, &node, false);
    if (!burst) return nullptr;
    burst->setPosition(point);
    burst->setLocalZOrder(z);
    // The steps below run on the burst itself, so they hold it weakly and do not keep it alive.
    std::weak_ptr<engine::Node> weak = burst;
    // Rise and turn run together for kRiseSeconds, then emission stops. The same time again is
    // left for the last particles, so the burst is removed 2 seconds after it starts.
    burst->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(kRiseSeconds, {0, rise}), engine::RotateBy::create(kRiseSeconds, turn)}),
         engine::CallFunc::create([weak] {
             if (auto p = std::dynamic_pointer_cast<engine::ParticleSystem>(weak.lock())) p->stopSystem();
         }),
         engine::DelayTime::create(kRiseSeconds), engine::CallFunc::create([weak] {
             if (auto p = weak.lock()) p->removeFromParent();
         })}));
    return burst;
}

}  // namespace common
