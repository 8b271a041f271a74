#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The greenhouse's windmill: its wheel turns slowly; a tap winds it up, spins it fast
// for three seconds and blows soap bubbles. Drops go to the floor. It has no picture of
// its own: a finger winds it on its pole or its wheel, and what stands behind it in the
// gaps of its box (the garden's grasses) takes the touch there.
class S_windmill : public common::StaticNode {
public:
    static constexpr double kBusy = 3.5;
    static constexpr double kBubbleEvery = 0.2;
    static inline const engine::Size kSize{222, 336};
    std::string TAG() const override { return "S_windmill"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override {}
    void onRender() override;
    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void breathe();
    void loadBubble();
    // One bubble on the world root from the wheel's centre.
    void blowBubble();

    std::shared_ptr<engine::Sprite> _wheel;
    bool _isTouch = false;
};

}  // namespace korvel_mall
