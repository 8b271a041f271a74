#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// The television on the TV cabinet. A tap steps to the next of four animated channels,
// then to off, then to channel 1 again; the channel is kept in the record.
class S_adScreen : public common::StaticNode {
public:
    static constexpr int kOff = 5;
    static constexpr int _maxNum = kOff;
    static constexpr double kFrameTime = 0.12;
    static constexpr double kFadeTime = 0.4;
    // Taps closer together than this count once.
    static constexpr double kTapGap = 0.2;
    static constexpr const char* kSwitchSound = "sfx26111019";

    std::string TAG() const override { return "S_adScreen"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void updateStatus();
    // Makes the picture play the current channel (or show the off picture).
    void playTvContent(engine::Sprite& picture);
    // The switch sound, its volume following the screen's distance from the view.
    void playControlSound();

    // The first picture of a channel's folder.
    static std::string firstPicture(int status);

    std::shared_ptr<engine::Sprite> _tv;
    bool _isTouch = false;
};

}  // namespace korvel_home
