/*
 * Builds two sliding doors and lets at most one be open, with _openStatus naming it. loadOther
 * reads the picture name, offsets and z order, so they must be set before it runs.
 */
#include "common/bases/S_baseDoor2.h"

#include "zk/actions/A.h"

namespace common {

void S_baseDoor2::loadOther() {
    for (int i = 0; i < 2; ++i) {
        auto door = engine::Sprite::create(_doorFileName);
        door->setPosition(closedX(i), _offsetY);
        addChild(door, _doorZOrder);
        _doors.push_back(door);
    }
}

int S_baseDoor2::doorAt(engine::Vec2 p) const {
    for (int i = 0; i < static_cast<int>(_doors.size()); ++i)
        if (_doors[i]->getBoundingBox().containsPoint(p)) return i;
    return -1;
}

bool S_baseDoor2::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    const int i = doorAt(convertToNodeSpace({x, y}));
    if (i < 0) return false;
    doorEvent(i);
    return true;
}

void S_baseDoor2::doorEvent(int i) {
    if (i < 0 || i >= static_cast<int>(_doors.size())) return;
    playClickSound();
    int moving = i;
    double x = closedX(i);
    if (_openStatus == CLOSE) {
        // With _midX 200, _spacingX 80 and _disX 70, door 0 slides from 120 to 50 and door 1 from
        // 200 to 270.
        x += i == 0 ? -_disX : _disX;
        _openStatus = i == 0 ? LEFT : RIGHT;
    } else {
        moving = _openStatus == LEFT ? 0 : 1;
        x = closedX(moving);
        _openStatus = CLOSE;
    }
    auto& door = _doors[moving];
    // A quick second tap can turn a door round midway; the old move must stop or both would set
    // its position.
    door->stopAllActions();
    zk::A::at(door.get(), {{"moveTo", kSlideTime, engine::Vec2{x, _offsetY}}});
}

}  // namespace common
