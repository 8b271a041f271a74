#pragma once

#include <array>
#include <optional>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

class S_wash_shower;

// The wash console: two latching buttons, water (1) and foam (2), that set the shower's
// mode (status 0, 1 or 2, saved), and a joystick that drives the shower's nozzle along
// its rail: tilted up to 30 degrees either way, it moves the nozzle a tenth of its tilt
// (at most 3 units) every frame while the finger is down.
class S_wash_workstation : public common::StaticNode {
public:
    static constexpr engine::Size kSize{380, 180};
    static constexpr const char* kButtonSound = "sfx26119022";
    static constexpr const char* kStickSound = "sfx26119024";
    static constexpr double kStickSoundDefault = 0.4333;
    static constexpr double kMaxTilt = 30;

    struct Button {
        engine::SpritePtr img;
        int id = 0;
        bool beChoose = false;
    };

    std::string TAG() const override { return "S_wash_workstation"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;

    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    void touchSwitchEvent(Button& b);
    void btnBeChooseEvent(Button& b);
    void touchSwitchEffect(Button& b);
    // Puts button id up, if down, and nothing else.
    void btnBeCancelEvent(int id);
    // One joystick tick.
    void stickTick();

    S_wash_shower* shower() const;

    engine::SpritePtr _base;
    std::array<Button, 2> _btnList;
    engine::SpritePtr _analogStick;
    bool _touchAnalogStick = false;
    double _touchX = 0;
    std::optional<double> _curTouchX;
    int _stickDir = 0;
    bool _workSoundOn = false;

private:
    void startStick();
    void stopStickTicks();
    void playStickSound();
    void stopStickSound();
    engine::ActionPtr _scAtion;
    engine::ActionPtr _sdAct;
    int _workSound = 0;
};

}  // namespace korvel_garage
