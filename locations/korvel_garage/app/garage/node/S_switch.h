#pragma once

#include "engine/nodes/Sprite.h"
#include "common/objects/StaticNode.h"

namespace korvel_garage {

// The breaker: a tap pulls the lever down, the hall goes dark and every light of the
// main layer's _switchNode that was on goes off; a second later the lever springs back,
// the hall flickers back to its brightness and those lights come on again. The cycle
// lasts 1.5 s and takes no taps.
class S_switch : public common::StaticNode {
public:
    static constexpr const char* kPullSound = "sfx26119029";
    static constexpr const char* kBackSound = "sfx26119030";
    static constexpr const char* kLeverUp = "garage/static/switch/2_1.png";
    static constexpr const char* kLeverDown = "garage/static/switch/2_2.png";
    static constexpr double kDark = 200;
    static constexpr double kFlicker = 50;

    std::string TAG() const override { return "S_switch"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void handleEvent();

    // True while ready for a tap.
    bool _isTouch = true;
    engine::SpritePtr _switch;

private:
    void switchEnded();
};

}  // namespace korvel_garage
