#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mermaidpark {

// The bird's nest in the big tree (supplied with the host; this stand-in keeps what the
// tree and its crowns ask of it): it puts itself into its tree's _nest and answers a tap
// with a small hop.
class S_nest : public common::GenericStatic {
public:
    static constexpr double kHopTime = 0.3;
    static constexpr double kHopHeight = 8;

    std::string TAG() const override { return "S_nest"; }
    void ctor(const nlohmann::json& params) override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // Busy while it hops.
    bool _isTouch = false;
};

}  // namespace korvel_mermaidpark
