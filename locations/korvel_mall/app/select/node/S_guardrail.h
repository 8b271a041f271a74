#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseCarpet.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall {

class S_shopBarber;

// The renovation barrier in front of the closed beauty salon: a tap says the shop is
// being renovated (through its front), rocks the barrier's icon and hops the barrier;
// one tap at a time, for 0.8 s.
class S_guardrail : public common::S_baseCarpet {
public:
    static constexpr double kBusy = 0.8;

    std::string TAG() const override { return "S_guardrail"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    std::weak_ptr<S_shopBarber> _shop;
    std::shared_ptr<engine::Sprite> _icon;
    bool _isTouch = false;
};

}  // namespace korvel_mall
