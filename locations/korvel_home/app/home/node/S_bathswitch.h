#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// A knob on the bathtub's rim: tag 1 runs the hot water (type 2), tag 2 the cold water
// (type 3). A tap turns it open or closed; it starts closed on every visit. Items
// dropped on it go to the tub's drop rule.
class S_bathswitch : public common::StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr const char* kOpenSound = "sfx26113008";
    static constexpr const char* kCloseSound = "sfx26113009";
    static constexpr double kTurnStep = 0.1;

    std::string TAG() const override { return "S_bathswitch"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // One turn: ignored while the knob is turning.
    void touchEvent();
    void openAction();
    void closeAction();
    // The water type this knob runs.
    int waterType() const { return _tag + 1; }
    std::string picture(int status) const;

    bool _isTouch = false;

private:
    void turn(int status);
};

}  // namespace korvel_home
