#pragma once

#include <array>
#include <memory>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

class S_park_garage;

// The car park's two buttons: the upper one (1) turns the carousel up, the lower one (2)
// down. A press during a scroll shows itself but turns nothing. Drops on the buttons go
// to the car park.
class S_park_garagebtn : public common::StaticNode {
public:
    static constexpr engine::Size kSize{56, 150};
    static constexpr double kReset = 0.8;

    std::string TAG() const override { return "S_park_garagebtn"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Presses button id (1 or 2).
    void touchSwitchEvent(int id);
    S_park_garage* garage() const;

    std::array<engine::SpritePtr, 2> _btnList;
};

}  // namespace korvel_garage
