#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {

// The nozzle of the coffee machine: while a finger is dragged across it, it swings
// towards the finger by up to 30 degrees (a finger 100 or more to the side leaves it as
// it is) and puffs steam; released, it swings back. It takes no drops. Its picture,
// place, anchor and depth come from its record.
class S_injector : public common::StaticNode {
public:
    static constexpr double kMaxTilt = 30;
    static constexpr double kReach = 100;
    static constexpr const char* kSteamFolder = "diyroom/static/s_coffee_machine/2/";

    std::string TAG() const override { return "S_injector"; }
    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode&, bool = false) override { return false; }

    std::shared_ptr<engine::Sprite> _buuule;
    bool _isTouch = false;

protected:
    void loadOther() override;
};

}  // namespace korvel_diyroom
