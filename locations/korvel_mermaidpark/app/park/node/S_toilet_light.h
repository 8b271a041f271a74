#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The toilet cabin's ceiling light, hanging from its top edge. It glows at the start of
// every visit; each tap switches it (the first one darkens it), with no busy guard. It
// is no drop target and saves nothing.
class S_toilet_light : public common::StaticNode {
public:
    static constexpr int kGlowing = 1;
    static constexpr int kDark = 2;
    static constexpr const char* kOffSound = "sfx26109026";
    static constexpr const char* kOnSound = "sfx26109050";

    std::string TAG() const override { return "S_toilet_light"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void bright();
    // Switches the light's state (1 when not yet set) and its glow.
    void switchLight(S_toilet_light& light);

    std::shared_ptr<engine::Sprite> _lightNode;
    // 0 until first switched.
    int _state = 0;
};

}  // namespace korvel_mermaidpark
