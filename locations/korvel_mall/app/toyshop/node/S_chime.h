#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mall::toyshop {

// The wind chime: a bell with five pendants that sway by themselves; a tap rings it and
// swings the bell and the pendants for 1.6 s.
class S_chime : public common::StaticNode {
public:
    static constexpr double kWidth = 80;
    static constexpr double kHeight = 150;
    static constexpr double kTapAngle = 8;
    static constexpr double kRingTime = 1.6;
    static constexpr const char* kTapSound = "sfx26106048";

    struct Pendant {
        engine::Vec2 at;
        int z;
        double idleAngle;
        double tapFactor;
    };
    static constexpr Pendant kPendants[5] = {
        {{21.2, 26.3}, -10, -5, 0.8}, {{59.8, 32.9}, -10, -4, 0.8}, {{3.9, 11.3}, -3, 4, -0.8},
        {{39.1, 4.2}, -4, -5, -0.8},  {{74.9, 14.5}, -5, 5, -0.8},
    };

    std::string TAG() const override { return "S_chime"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void shakeAction(double angle);
    // The pendants' endless idle sway.
    void thingShake();

    std::shared_ptr<engine::Sprite> _thing1;
    std::vector<std::shared_ptr<engine::Sprite>> _thing;
    bool _isTouch = false;
};

}  // namespace korvel_mall::toyshop
