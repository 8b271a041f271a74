#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// A ceiling lamp of the bathroom (node type S_ceiling_light). A tap switches it on or
// off; its light cone shows while it is on. It writes its status into its record when
// the scene begins to exit, so the next visit restores it. It takes no drops.
class S_road_light : public common::StaticNode {
public:
    static constexpr int kOn = 1;
    static constexpr int kOff = 2;
    static constexpr const char* kOnSound = "sfx26104114";
    static constexpr const char* kOffSound = "sfx26104119";

    std::string TAG() const override { return "S_road_light"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // Switches the lamp: its picture and cone follow.
    void lampEvent();
    void playClickSound();
    bool isOn() const { return _status == kOn; }

    std::shared_ptr<engine::Sprite> _light;

private:
    std::string picture(const std::string& suffix) const;
    void showStatus();
};

}  // namespace korvel_home
