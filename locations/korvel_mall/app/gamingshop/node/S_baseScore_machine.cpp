/*
 * Keeps a two-digit score on display, runs the timer bar and plays the show that closes a game.
 * startTimer ends in gameOver, which leads through scoreReset to scoreFadeOut, pulseEnd and
 * finally scoreResetEnd; the machine counts as busy until that last step clears _isPlaying and
 * _isSettlement. The digits and the bar have to be created by loadScore and loadProgress before a
 * game can show them. Delayed callbacks hold the machine weakly and do nothing once it is gone.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_baseScore_machine.h"

#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Ease.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/progress/ProgressTo.h"
#include "zk/display/U.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
constexpr int kBlinkOpacity = 170;
constexpr double kBlinkIn = 0.2;
constexpr double kBlinkOut = 0.3;
constexpr double kShowIn = 0.2;
constexpr double kGhostTime = 0.3;
constexpr double kGhostScale = 1.4;
constexpr double kSquashTime = 0.06;
constexpr double kStretchTime = 0.2;
constexpr double kBarFadeIn = 0.5;
}  // namespace

void S_baseScore_machine::loadScore(const engine::Vec2& unitsPos, const engine::Vec2& tensPos,
                                    const engine::Color3& colour) {
    _digitSorce = common::Tool::loadNum(_sorce % 10, kDigits, *this, unitsPos);
    _decadeSorce = common::Tool::loadNum(_sorce / 10 % 10, kDigits, *this, tensPos);
    for (const auto& n : {_digitSorce, _decadeSorce}) {
        common::Tool::setCascadeOpacity(*n, true);
        n->setColor(colour);
        n->setOpacity(0);
    }
}

// Splits a value from 0 to 99 over the displays, so 47 puts 4 in the tens and 7 in the units; the
// caller keeps larger values out.
void S_baseScore_machine::show(int value) {
    if (_decadeSorce) _decadeSorce->setValue(value / 10);
    if (_digitSorce) _digitSorce->setValue(value % 10);
}

void S_baseScore_machine::sorceInit() {
    _sorce = 0;
    _pulseCount = 0;
    for (const auto& n : {_decadeSorce, _digitSorce}) {
        if (!n) continue;
        // Actions left from an earlier show would keep changing scale and opacity under the new
        // blink, so they go first.
        n->stopAllActions();
        n->setScale(1);
        n->setValue(0);
        n->setOpacity(0);
        auto blink = [] {
            return engine::Sequence::create(
                {engine::FadeTo::create(kBlinkIn, kBlinkOpacity), engine::FadeOut::create(kBlinkOut)});
        };
        n->runAction(engine::Sequence::create({blink(), blink(), engine::FadeIn::create(kShowIn)}));
    }
}

// _sorce takes the whole sum at once, while the display catches up in planned steps. From 5 with
// value 2, the steps show 5 at once, 6 after one interval and 7 after two, each with the sound.
void S_baseScore_machine::textAddSorce(int value, double time) {
    const int old = _sorce;
    _sorce = old + value;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (int i = old; i <= _sorce; ++i) {
        plan(
            [weak, i] {
                auto self = std::dynamic_pointer_cast<S_baseScore_machine>(weak.lock());
                // Tested when the step falls due: steps still waiting when the machine turns Free
                // are dropped, and a score above 99 grows in _sorce while the display stays at 99.
                if (!self || self->_isPlaying == Play::Free || i < 1 || i > kMaxShown) return;
                zk::soundEffect().play(kScoreSound);
                self->show(i);
            },
            (i - old) * time);
    }
}

// Both digits run five pulses of 0.4 s side by side and share _pulseCount, which therefore reaches
// 10 after about 2 s.
void S_baseScore_machine::scoreFadeOut() {
    _pulseCount = 0;
    for (const auto& n : {_digitSorce, _decadeSorce}) {
        if (!n) continue;
        std::weak_ptr<common::PictureNumber> weakNumber = n;
        std::weak_ptr<engine::Node> weak = weak_from_this();
        auto pulse = engine::Sequence::create({
            engine::Spawn::create({engine::ScaleTo::create(kPulseHalf, 0.95), engine::FadeTo::create(kPulseHalf, 200)}),
            engine::Spawn::create({engine::ScaleTo::create(kPulseHalf, 0.9), engine::FadeTo::create(kPulseHalf, 255)}),
            engine::CallFunc::create([weak, weakNumber] {
                if (auto self = std::dynamic_pointer_cast<S_baseScore_machine>(weak.lock())) self->pulseEnd(weakNumber);
            }),
        });
        n->runAction(engine::Repeat::create(pulse, kPulses));
    }
}

void S_baseScore_machine::pulseEnd(const std::weak_ptr<common::PictureNumber>& weakNumber) {
    auto number = weakNumber.lock();
    if (!number) return;
    ++_pulseCount;
    // Counts 1 to 8 are the first four pulses of both digits, and each leaves a ghost. Counts 9
    // and 10 are their last pulses, and each sends its own digit into scoreResetEnd. A change of
    // kPulses needs a matching kGhostsBelow.
    if (_pulseCount < kGhostsBelow) {
        auto ghost = common::PictureNumber::create(kDigits, number->getValue());
        common::Tool::setCascadeOpacity(*ghost, true);
        ghost->setColor(number->getColor());
        ghost->setPosition(number->getPosition());
        ghost->setScale(number->getScaleX());
        addChild(ghost, number->getLocalZOrder() + 1);
        ghost->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(kGhostTime, kGhostScale), engine::FadeTo::create(kGhostTime, 0)}),
             engine::RemoveSelf::create()}));
    } else {
        scoreResetEnd(*number);
    }
}

// Both digits get here; the first to finish frees the machine, and the second repeats the same
// assignments.
void S_baseScore_machine::scoreResetEnd(common::PictureNumber& number) {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    number.runAction(engine::Sequence::create({
        engine::Ease::create(engine::ScaleTo::create(kSquashTime, 1, 0.02), engine::Easing(engine::Easing::Curve::SineIn)),
        engine::Spawn::create({engine::ScaleTo::create(kStretchTime, 1.4, 0.04), engine::FadeTo::create(kStretchTime, 0)}),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<S_baseScore_machine>(weak.lock())) {
                self->_isPlaying = Play::Free;
                self->_isSettlement = false;
            }
        }),
    }));
}

void S_baseScore_machine::loadProgress(const std::string& picture, const engine::Vec2& pos) {
    _progress = zk::U::loadProgressBar(picture, {0, 0}, {1, 0}, 100);
    _progress->setPosition(pos);
    addChild(_progress);
}

void S_baseScore_machine::startTimer(double seconds) {
    if (!_progress) return;
    // Stopping the old run also discards its pending gameOver, so a restart can't end the new game
    // early.
    _progress->stopAllActions();
    _progress->setOpacity(0);
    _progress->setPercentage(100);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The bar starts to fall only after the 0.5 s fade-in, so gameOver comes at seconds plus 0.5.
    _progress->runAction(engine::Sequence::create({
        engine::FadeIn::create(kBarFadeIn),
        engine::ProgressTo::create(seconds, 0),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<S_baseScore_machine>(weak.lock())) self->gameOver();
        }),
    }));
}

void S_baseScore_machine::gameOver() {
    zk::soundEffect().play(kOverSound);
    gameOverGeneralEvent();
    scoreReset();
}

// Takes three times 0.55 s, so 1.65 s in all, and leaves the node at opacity 0.
void S_baseScore_machine::blinkThrice(engine::Node& node, std::function<void()> then) {
    node.stopAllActions();
    auto blink = [] {
        return engine::Sequence::create({engine::FadeTo::create(kBlinkIn, kBlinkOpacity), engine::DelayTime::create(0.05),
                                         engine::FadeOut::create(kBlinkOut)});
    };
    std::vector<engine::ActionPtr> steps{blink(), blink(), blink()};
    if (then) {
        std::weak_ptr<engine::Node> weak = weak_from_this();
        steps.push_back(engine::CallFunc::create([weak, then] {
            if (weak.lock()) then();
        }));
    }
    node.runAction(engine::Sequence::create(steps));
}

void S_baseScore_machine::scoreReset() {
    // Keeps isBusy true even when a machine has already set _isPlaying to Free.
    _isSettlement = true;
    scoreFadeOut();
}

}  // namespace korvel_mall::gamingshop
