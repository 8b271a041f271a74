/*
 * Draws the score with three digit sprites that are made once and then given new pictures, places
 * and visibility. A change to _score shows only after setScore, which add calls itself. At the end
 * of a race moveToMid chains the move, the blinking and the callback by timed steps.
 */
#include "locations/korvel_mall/app/gamingshop/node/moto/ScoreBar.h"

#include <algorithm>

#include "common/tool/Tool.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop::moto {
namespace {
constexpr double kNear = 200, kFar = 300;
}

std::shared_ptr<ScoreBar> ScoreBar::create(double soundX) {
    auto bar = std::make_shared<ScoreBar>();
    bar->setContentSize({kWidth, kHeight});
    bar->setAnchorPoint({0.5, 0.5});
    bar->_soundX = soundX;
    for (auto& digit : bar->_num) {
        digit = engine::Sprite::create(std::string(kDigitPrefix) + "0.png");
        digit->setScale(kDigitScale);
        digit->setPosition({kWidth / 2, kHeight / 2});
        digit->setVisible(false);
        bar->addChild(digit);
    }
    bar->setScore();
    return bar;
}

double ScoreBar::digitX(int count, int i) {
    // One row for each digit count, units first, so the units move right as the number grows. Both
    // indexes are clamped to the table.
    static constexpr double kPlaces[3][3] = {{63, 0, 0}, {83, 43, 0}, {93, 63, 33}};
    return kPlaces[std::clamp(count, 1, 3) - 1][std::clamp(i, 0, 2)];
}

void ScoreBar::setScore() {
    // A score of 47 gives digits {7, 4, 0} and a count of 2: the 7 goes to x 83, the 4 to x 43,
    // and the third sprite is hidden.
    const int digits[3] = {_score % 10, _score / 10 % 10, _score / 100 % 10};
    const int count = 1 + (_score >= 10) + (_score >= 100);
    for (int i = 0; i < 3; ++i) {
        auto& num = _num[static_cast<std::size_t>(i)];
        if (i >= count) {
            num->setVisible(false);
            continue;
        }
        num->setPicture(std::string(kDigitPrefix) + std::to_string(digits[i]) + ".png");
        num->setPosition({digitX(count, i), kHeight / 2});
        num->setVisible(true);
    }
}

void ScoreBar::add(int n) {
    _score = std::min(kMax, _score + n);
    setScore();
    if (n == 1) common::Tool::setEffect(zk::soundEffect().play(kAddSound), {_soundX, 0}, kNear, kFar);
}

void ScoreBar::moveToMid(std::function<void()> done) {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Runs 1.1 seconds after the call. The digits blink for 0.8 seconds and hide, and done follows
    // one second after the blinking began, about 2.1 seconds in all. If the display is gone by
    // then, done is not called.
    auto blinkAway = [weak, done = std::move(done)] {
        auto self = std::dynamic_pointer_cast<ScoreBar>(weak.lock());
        if (!self) return;
        for (auto& num : self->_num)
            if (num->isVisible())
                zk::A::at(num, {{"fadeTo", 0.1, 0}, {"delay", 0.1}, {"fadeTo", 0.1, 255}, {"delay", 0.1},
                                {"fadeTo", 0.1, 0}, {"delay", 0.1}, {"fadeTo", 0.1, 255}, {"delay", 0.1}, {"hide"}});
        self->plan(done, 1);
    };
    zk::A::at(this, {{"delay", 0.1},
                     {"union", {"moveTo", 1, engine::Vec2{kMidX, kMidY}}, {"scaleTo", 1, kMidScale}},
                     {"fn", blinkAway}});
}

}  // namespace korvel_mall::gamingshop::moto
