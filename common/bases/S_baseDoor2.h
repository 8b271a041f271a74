#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace common {

// A piece with two sliding glass doors that open one at a time (a café or shop
// cabinet). The doors stand side by side, their centres at _midX (the right one) and
// _spacingX to its left, at height _offsetY; an open door has slid _disX away from the
// middle. A tap on a door opens it when both are closed and closes the open door
// otherwise; playClickSound runs before the door moves.
class S_baseDoor2 : public StaticNode {
public:
    enum OpenStatus { CLOSE = 1, LEFT = 2, RIGHT = 3 };
    static constexpr double kSlideTime = 0.3;

    std::string TAG() const override { return "S_baseDoor2"; }
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    int getDoorOpenStatus() const { return _openStatus; }
    // The door (0 left, 1 right) under a point in the piece's units, or -1.
    int doorAt(engine::Vec2 p) const;
    // Opens door i when both are closed, else closes the open one.
    void doorEvent(int i);
    virtual void playClickSound() {}
    double closedX(int i) const { return i == 0 ? _midX - _spacingX : _midX; }

    double _midX = 0;
    double _disX = 0;
    double _spacingX = 0;
    std::string _doorFileName;
    int _doorZOrder = 0;
    double _offsetY = 0;
    std::vector<std::shared_ptr<engine::Sprite>> _doors;
    int _openStatus = CLOSE;
};

}  // namespace common
