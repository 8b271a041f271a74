#pragma once

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// The fuel pump: one push button that switches pumping on and off (btnState 1 and 0,
// saved) and a signal lamp that runs while it pumps. Pumping makes the nozzle pulse and,
// when it is plugged in, its vehicle shake.
class S_oiling_machine : public common::StaticNode {
public:
    static constexpr const char* kCategory = "s_oiling_machine";
    static constexpr const char* kDownSound = "sfx26119005";
    static constexpr const char* kUpSound = "sfx26119006";
    static constexpr const char* kLampFrames = "garage/static/oil_machine/light1/";
    static constexpr int kButtonId = 1;

    std::string TAG() const override { return "S_oiling_machine"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // The toggle, then the press flash.
    void touchSwitchEvent();
    void btnBeChooseEvent();
    void touchSwitchEffect();
    void lightWorkEffect();
    void stopLightWorkEffect();
    bool lampRuns() const { return _lampAction != nullptr; }

    int _btnState = 0;
    engine::SpritePtr _btn;
    engine::SpritePtr _light;

private:
    engine::ActionPtr _lampAction;
};

}  // namespace korvel_garage
