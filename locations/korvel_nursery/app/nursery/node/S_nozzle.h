#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_nursery {

// The nozzle on the second bathtub's tap. It gives the tub under the tap its stream and
// splash pictures (the tub's _water and _waterFlower, hidden until the water runs), so
// that the tap's cold stream fills the tub; a tap on the nozzle turns the tap.
class S_nozzle : public common::StaticNode {
public:
    static constexpr double kStreamZ = 98;
    static constexpr double kSplashZ = 4950;
    // The stream stands on the water this high in the tub.
    static constexpr double kWaterLine = 60;

    std::string TAG() const override { return "S_nozzle"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
};

}  // namespace korvel_nursery
