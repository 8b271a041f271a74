/*
 * Drives a level and a clock picture as two separately animated nodes that are given the same
 * duration, so they seem to move as one. onRender makes both; until it has run, the moves return
 * without doing anything. The handles of the running countdown and of the clock's last move are
 * kept, so that a later call can stop them.
 */
#include "locations/korvel_mall/app/gamingshop/node/sweet/ProgressBar.h"

#include <algorithm>

#include "common/tool/Tool.h"
#include "engine/progress/ProgressTo.h"
#include "zk/actions/A.h"
#include "zk/display/U.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop::sweet {

void ProgressBar::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    // Anything but 1 becomes 2, so onRender needs to tell only two cases apart.
    _orientation = params.value("orientation", 2) == 1 ? 1 : 2;
}

void ProgressBar::onRender() {
    zk::Class<engine::Sprite>::onRender();
    setPicture(std::string(kFolder) + "1.png");
    const engine::Size size = getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    common::Tool::addPicture(*this, std::string(kFolder) + "3.png", centre, 2);
    _bar = zk::U::loadProgressBar(std::string(kFolder) + "2.png", {0, 0},
                                  _orientation == 2 ? engine::Vec2{0, 1} : engine::Vec2{1, 0});
    _bar->setPosition(centre);
    addChild(_bar, 3);
    _bar->setPercentage(100);
    _roll = common::Tool::addPicture(*this, std::string(kFolder) + "roll.png", {size.width / 2, kRollY}, 20);
    // The endless rocking turns the clock and never moves it, so it can run beside the moveTo of
    // rollTo.
    zk::A::cycle({{"rotateTo", 0.2, -kRollRock}, {"rotateTo", 0.2, kRollRock}}).at(_roll);
}

double ProgressBar::levelHeight() const { return _bar ? _bar->getContentSize().height : 0; }

void ProgressBar::levelTo(double percent, double time) {
    if (!_bar) return;
    _bar->runAction(engine::ProgressTo::create(time, percent));
}

void ProgressBar::rollTo(double y, double time) {
    if (!_roll) return;
    // Two moves running together would both set the clock's position, so the earlier one is
    // stopped first.
    if (_rollMoveAct) _roll->stopAction(_rollMoveAct);
    _rollMoveAct = zk::A::at(_roll, {{"moveTo", time, engine::Vec2{_roll->getPositionX(), y}}});
}

void ProgressBar::countDown(double, double time) {
    if (!_bar) return;
    if (_countDownAct) _bar->stopAction(_countDownAct);
    _countDownAct = engine::ProgressTo::create(time, 0);
    _bar->runAction(_countDownAct);
    rollMove(0, time);
}

void ProgressBar::setValue(double value, double time) {
    if (!_canAction) return;
    ++_count;
    levelTo(value * 100, time);
    // With a level 400 high, value 0.5 sends the level to 50 percent and the clock to 400 * 0.5 +
    // 10 = 210.
    rollTo(levelHeight() * value + kRollFloor, time);
}

void ProgressBar::changeCount(double, double) {
    if (_countDownAct && _bar) _bar->stopAction(_countDownAct);
    _countDownAct.reset();
    if (_rollMoveAct && _roll) _roll->stopAction(_rollMoveAct);
    _rollMoveAct.reset();
    // A _count of 35 gives 0.5, half the bar. setValue raises _count without a limit, so the share
    // is held at 1.
    const double p = std::min(1.0, static_cast<double>(_count) / kFullCount);
    levelTo(p * 100, kChangeTime);
    rollTo(levelHeight() * p, kChangeTime);
}

void ProgressBar::rollMove(double value, double time) {
    if (!_roll) return;
    rollTo(levelHeight() * value + kRollFloor, time);
}

void ProgressBar::leave() {
    zk::A::at(this, {{"delay", 1}, {"easing", "backIn", {"moveTo", 0.5, engine::Vec2{-100, getPositionY()}}}});
    if (_roll) {
        // This ends the rocking too; otherwise it would turn the clock away from 0 again during
        // the shake.
        _roll->stopAllActions();
        _rollMoveAct.reset();
        _roll->setRotation(0);
        zk::A::at(_roll, {{"shake", 1, 5}});
    }
    zk::soundEffect().play(kRingSound);
}

}  // namespace korvel_mall::gamingshop::sweet
