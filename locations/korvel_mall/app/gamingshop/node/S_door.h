#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseDoor.h"

namespace korvel_mall::gamingshop {

// The arcade's exit door at the entrance: it opens when the arcade is entered, and a
// character let go in its middle band goes through it to the mall hub's floor 1, where
// it stands in front of the arcade. Its two barrier posts are its children.
class S_door : public common::S_baseDoor {
public:
    static constexpr double kBandLow = 0.35;
    static constexpr double kBandHigh = 0.65;
    static constexpr engine::Size kClipSize{334, 332.8};
    // Where a character handed over stands on the hub: x kHubX ± kHubXSpread, y kHubY
    // less 10 to 30.
    static constexpr int kHubX = 3000;
    static constexpr int kHubXSpread = 50;
    static constexpr int kHubY = 222;
    static constexpr int kHubYDropMin = 10;
    static constexpr int kHubYDropMax = 30;
    static constexpr double kMinFloorX = 130;
    static constexpr const char* kEndEvent = "korvel_gamingshop_end";

    std::string TAG() const override { return "S_door"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    // The door takes no taps: a drag on it scrolls the world.
    bool onTouchBegan2(double, double, const engine::TouchEvent&) override { return false; }
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    void nextStep(common::DynamicNode* role) override;
    void obstacleTwinkle() override;

    std::shared_ptr<engine::ClippingNode> _mclip;

protected:
    engine::Vec2 floorPointRule(engine::Vec2 point) const override;
};

}  // namespace korvel_mall::gamingshop
