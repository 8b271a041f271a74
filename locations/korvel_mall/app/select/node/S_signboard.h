#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// A shop's signboard: its record's picture, never a drop target; a tap squashes it.
class S_signboard : public common::StaticNode {
public:
    static constexpr double kSquashTime = 0.1;

    std::string TAG() const override { return "S_signboard"; }
    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    bool _isTouch = false;
};

}  // namespace korvel_mall
