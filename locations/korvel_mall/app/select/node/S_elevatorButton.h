#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall {

// Stand-in for the elevator's call button: a tap opens the floor-choice popup.
class S_elevatorButton : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_elevatorButton"; }
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override { return true; }
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
};

}  // namespace korvel_mall
