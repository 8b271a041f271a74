#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_diyroom {

class LaundryMachine;

// The porthole door of a laundry machine (its child piece). Its layout position is the
// hinge of the closed door, which hangs from its left edge's middle there; open, it is
// drawn from its right edge's middle 10 units right of the hinge, swung out to the left.
// A tap opens or closes it with a press and a skewed swing (0.32 s open, 0.45 s shut);
// the machine counts it open or closed from the swing's start and does its half of the
// move during it. Taps during a swing are ignored. The record keeps the hinge. In
// decoration mode it hands its touches to the machine.
class LaundryDoor : public common::StaticNode {
public:
    static constexpr engine::Vec2 kOpenOffset{10, 0};
    static constexpr const char* kClosedPicture = "diyroom/static/machine/close.png";
    static constexpr const char* kOpenPicture = "diyroom/static/machine/open.png";

    explicit LaundryDoor(const char* category) : _category(category) {}

    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void openDoor();
    void closeDoor();
    void changeDoorStatus(bool isOpen);
    LaundryMachine* machine() const;

    bool _isDoorMove = false;
    bool _touchTag = false;

private:
    double restScale() const;
    void swingEnded();
    const char* _category;
};

}  // namespace korvel_diyroom
