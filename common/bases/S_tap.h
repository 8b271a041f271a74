#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// A tap on a sink or basin. A tap on it opens or closes it, and it turns the water of
// the piece it stands on (an S_baseSink) on and off. It starts closed on every visit.
class S_tap : public StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;

    std::string TAG() const override { return "S_tap"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // Opens a closed tap and closes an open one.
    void touchEvent();
    bool isOpen() const { return _status == kOpen; }

protected:
    // Whether a tap on it turns the water (a tap that only shows answers false).
    virtual bool turnsWater() const { return true; }
};

}  // namespace common
