#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::beautyroom {

// The photo corner's camera button: a tap presses it and takes a photo of what stands in
// the corner's frame (S_shot_clip); the photo comes out of the button. Taps while a shot
// runs only press it.
class S_shot_btn : public common::StaticNode {
public:
    std::string TAG() const override { return "S_shot_btn"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
};

}  // namespace korvel_mall::beautyroom
