/*
 * Animates the bike through four stored actions, one each for moving, tilting, breathing and
 * blinking. Each method stops the earlier action of its kind before it starts another, and a blink
 * also replaces the breathing, which it restarts at its end.
 */
#include "locations/korvel_mall/app/gamingshop/node/moto/Player.h"

#include <algorithm>

#include "zk/actions/A.h"

namespace korvel_mall::gamingshop::moto {

std::shared_ptr<Player> Player::create(double screenWidth) {
    auto p = std::make_shared<Player>();
    p->setPicture(kPicture);
    p->setAnchorPoint({0.5, 0});
    const double mid = screenWidth / 2;
    p->_posX = {mid - kLaneGap, mid, mid + kLaneGap};
    p->setPosition({mid, kRideY});
    return p;
}

void Player::changePos(int index, int sign) {
    if (_moveAct) stopAction(_moveAct);
    if (_tiltAct) stopAction(_tiltAct);
    // Lanes count from 1 and the array from 0; an index outside 1 to 3 lands in the nearest outer
    // lane.
    const double x = _posX[static_cast<std::size_t>(std::clamp(index, 1, 3) - 1)];
    _moveAct = zk::A::at(this, {{"moveTo", kMoveTime, engine::Vec2{x, getPositionY()}}});
    _tiltAct = zk::A::at(this, {{"rotateTo", kMoveTime / 2, kTilt * sign}, {"rotateTo", kMoveTime / 2, 0}});
}

void Player::breathe() {
    if (_noHearts) return;
    if (_breathAct) stopAction(_breathAct);
    _breathAct = zk::A::cycle({{"scaleTo", 0.1, 1, 0.95}, {"scaleTo", 0.2, 1, 1}}).at(this);
}

void Player::blink() {
    if (_breathAct) stopAction(_breathAct);
    _breathAct.reset();
    if (_blinkAct) stopAction(_blinkAct);
    // The breathing may have been cut off while the bike was squashed to 0.95.
    setScale(1);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::Step::List steps;
    // Each gap is used twice, so the blink lasts 2 * (0.1 + 0.1 + 0.3 + 0.3) = 1.6 seconds, the
    // same as kBlinkTime.
    for (double gap : {0.1, 0.1, 0.3, 0.3}) {
        steps.push_back({"fadeTo", 0, 100});
        steps.push_back({"delay", gap});
        steps.push_back({"fadeTo", 0, 200});
        steps.push_back({"delay", gap});
    }
    steps.push_back({"fadeTo", 0, 255});
    steps.push_back({"fn", [weak] {
                         if (auto self = std::dynamic_pointer_cast<Player>(weak.lock())) self->breathe();
                     }});
    _blinkAct = zk::A::at(this, std::move(steps));
}

}  // namespace korvel_mall::gamingshop::moto
