#pragma once

#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::restaurant {

// The oven's door: it registers itself as its oven's _door; _status 1 is open, any other
// value closed (it starts closed unless its record says open); a tap opens or closes
// it with the door family's open and close sounds, and the state is saved in its
// record. Open, it lies down below the oven space (its own picture), leaving what is
// inside free for a finger.
class S_oven_door : public common::StaticNode {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 0;

    std::string TAG() const override { return "S_oven_door"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    std::optional<double> guideAction(bool isFirst = true) override;

    bool isOpen() const { return _status == kOpen; }
    void setOpen(bool open);
    static std::string picture(bool open);
};

}  // namespace korvel_mall::restaurant
