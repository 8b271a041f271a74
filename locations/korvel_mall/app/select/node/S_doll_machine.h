#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall {

// Stand-in for the claw machine on B1: a tap opens its popup without a coin, a dropped
// coin opens it with one (the coin goes back to the floor: nothing is paid).
class S_doll_machine : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_doll_machine"; }
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override { return true; }
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
};

}  // namespace korvel_mall
