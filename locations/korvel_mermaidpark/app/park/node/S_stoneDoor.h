#pragma once

#include <functional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

class S_mountain;

// The stone door of the mountain's cave. The solve raises it, trembling; once the puzzle is
// solved and the door has settled, a tap opens or closes it. Its status (1 closed, 2 open)
// lasts; a door restored open stands at its layout y + its height - 50.
class S_stoneDoor : public common::StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr double kTopGap = 50;
    static constexpr double kStep = 0.08;
    static constexpr double kRise = 2;
    static constexpr double kRiseTime = 0.02;
    static constexpr double kShake = 1;
    // The box lights up once the door is past this share of its top mark.
    static constexpr double kLightShare = 0.8;
    static constexpr double kSink = 10;
    static constexpr double kSinkTime = 0.4;
    static constexpr double kCloseTime = 0.4;
    static constexpr double kDoorZ = -1;
    static constexpr int kRiseTag = 0x4513;
    static constexpr const char* kPicture = "park/static/stonedoor.png";
    static constexpr const char* kRiseSound = "sfx26112029";

    std::string TAG() const override { return "S_stoneDoor"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void initData() override;
    void onEnterTransitionFinish() override;

    // Both do nothing when the door is already so (the callback is not called then).
    void openDoor(std::function<void()> callback = {});
    void closeDoor(std::function<void()> callback = {});
    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    S_mountain* mountain() const;
    void setStatus(int status);

    bool _isTouch = false;

private:
    void riseStep(double maxY, const std::function<void()>& callback);
};

}  // namespace korvel_mermaidpark
