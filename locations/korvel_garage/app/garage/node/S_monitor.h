#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTexture.h"

namespace korvel_garage {

// The security monitor on the hall's wall: ten times a second, while its top centre is
// on the screen, it draws the garage's main layer reduced to 0.3 into a picture shown on
// its screen. It captures into one of two pictures in turn and shows the other, so that
// it never draws a picture into itself. A tap squashes it. No drops, no saved state.
class S_monitor : public common::StaticNode {
public:
    static constexpr double kEvery = 0.1;
    static constexpr double kReduce = 0.3;
    static constexpr engine::Size kScreen{350, 214};
    static constexpr engine::Vec2 kScreenPoint{65, 50};
    static constexpr const char* kTapSound = "sfx26102052";

    std::string TAG() const override { return "S_monitor"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // One capture; false when the monitor is off the screen and keeps its picture.
    bool capture();

    engine::ClippingNodePtr _clip;
    std::array<std::unique_ptr<engine::RenderTexture>, 2> _textures;
    // The picture shown (the other is drawn into next).
    std::size_t _shown = 0;
    engine::SpritePtr _screen;
    // One renderer for every capture, so that the pictures it prepares are kept from one
    // capture to the next.
    std::unique_ptr<engine::CairoRenderer> _renderer;
    bool _isTouch = false;

private:
    void loadScreenShow();
};

}  // namespace korvel_garage
