#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The plant hanging in the kitchen window (the window's child): a tap makes it squash and
// swing about its top. It takes no drops.
class S_hangplant : public common::StaticNode {
public:
    static constexpr const char* kTapSound = "sfx26108007";
    static constexpr double kSquashAmount = 0.8;
    // Each of the squash's three steps; the squash outlasts the swing, so a tap during
    // the swing finds the plant still busy.
    static constexpr double kSquashStep = 0.32;

    std::string TAG() const override { return "S_hangplant"; }
    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    bool _isTouch = false;
};

}  // namespace korvel_home
