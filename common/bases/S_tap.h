#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// A tap on a sink or basin. A tap on it opens or closes it, and it turns the water of
// the piece it stands on (an S_baseSink) on and off. It stores itself as that piece's
// _tap; _status is 2 while it runs and 1 while it is closed. It starts closed on every
// visit.
class S_tap : public StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;

    std::string TAG() const override { return "S_tap"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // Opens a closed tap and closes an open one.
    void touchEvent();
    bool isOpen() const { return _status == kOpen; }
    // The holder turns the tap's look without turning the water: mode 2 the closed look
    // (_status 1), any other the running look (_status 2).
    static constexpr int kClosedLook = 2;
    void openOrClose(int mode);

protected:
    // Whether a tap on it turns the water (a tap that only shows answers false).
    virtual bool turnsWater() const { return true; }
};

}  // namespace common
