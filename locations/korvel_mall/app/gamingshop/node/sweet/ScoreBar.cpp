/*
 * Keeps the score and shows it with three digit sprites that are made once and then only change
 * picture and place. Points go through add, which caps the sum and redraws; addMany merely queues
 * timed calls to add. onRender has to run before points are added, because setScore uses all three
 * sprites.
 */
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"

#include <algorithm>

#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop::sweet {

void ScoreBar::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    _imgName = params.value("imgName", std::string());
    _score = std::clamp(params.value("score", 0), 0, kMax);
}

void ScoreBar::onRender() {
    zk::Class<engine::Sprite>::onRender();
    if (!_imgName.empty()) setPicture(_imgName);
    const double h = getContentSize().height;
    for (std::size_t i = 0; i < _num.size(); ++i) {
        auto& digit = _num[i];
        digit = engine::Sprite::create(std::string(kDigitPrefix) + "0.png");
        digit->setScale(kDigitScale);
        digit->setPosition({digitX(3, static_cast<int>(i)), h / 2});
        digit->setVisible(false);
        addChild(digit);
    }
    setScore();
}

double ScoreBar::digitX(int count, int i) const {
    const double mid = getContentSize().width / 2;
    // The row is the number of digits shown, the column the digit's place from the units up. For
    // 47 the 7 stands 20 right of the middle and the 4 stands 20 left of it.
    static constexpr double kOffsets[3][3] = {{0, 0, 0}, {20, -20, 0}, {30, 0, -30}};
    return mid + kOffsets[std::clamp(count, 1, 3) - 1][std::clamp(i, 0, 2)];
}

void ScoreBar::setScore() {
    // Units first: 407 gives 7, 0, 4, and the count below becomes 3.
    const int digits[3] = {_score % 10, _score / 10 % 10, _score / 100 % 10};
    const int count = 1 + (_score >= 10) + (_score >= 100);
    const double h = getContentSize().height;
    for (int i = 0; i < 3; ++i) {
        auto& num = _num[static_cast<std::size_t>(i)];
        num->setPicture(std::string(kDigitPrefix) + std::to_string(digits[i]) + ".png");
        // Higher places stay hidden, as onRender left them, until the score first reaches them.
        if (i >= count) continue;
        num->setPosition({digitX(count, i), h / 2});
        num->setVisible(true);
    }
}

void ScoreBar::add(int num) {
    _score = std::min(kMax, _score + num);
    setScore();
    zk::soundEffect().play(kAddSound);
}

void ScoreBar::scaleEffect() {
    // A pulse takes 0.18 s, longer than the 0.1 s between the points of addMany, so a call may
    // find one still running; the tag keeps them from piling up.
    if (getActionByTag(kPulseTag)) return;
    zk::A::at(this, {{"scaleTo", 0.08, 1.2}, {"scaleTo", 0.1, 1}})->setTag(kPulseTag);
}

void ScoreBar::addMany(int num) {
    // The bar's own action holds these steps; a shared pointer in them would make the bar keep
    // itself alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::Step::List steps;
    for (int i = 0; i < num; ++i) {
        steps.push_back({"delay", kStep});
        steps.push_back({"fn", [weak] {
                             if (auto self = std::dynamic_pointer_cast<ScoreBar>(weak.lock())) {
                                 self->add();
                                 self->scaleEffect();
                             }
                         }});
    }
    zk::A::at(this, std::move(steps));
}

}  // namespace korvel_mall::gamingshop::sweet
