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
//
// The timer only marks a capture as due; the capture itself is painted at the start of
// the next frame that is drawn, so the screen shows the hall as it is when it is seen, and
// a run that draws no frames (a script, a headless test) paints nothing for nobody.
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
    void onEnter() override;
    void onExit() override;

    // One capture now; false when the monitor is off the screen and keeps its picture.
    bool capture();
    // Whether the monitor's top centre is on the screen.
    bool onScreen() const;

    engine::ClippingNodePtr _clip;
    std::array<std::unique_ptr<engine::RenderTexture>, 2> _textures;
    // The picture shown (the other is drawn into next).
    std::size_t _shown = 0;
    engine::SpritePtr _screen;
    // One renderer for every capture, so that the pictures it prepares are kept from one
    // capture to the next.
    std::unique_ptr<engine::CairoRenderer> _renderer;
    bool _isTouch = false;
    // The timer ticked while the monitor was on the screen: the next drawn frame captures.
    bool _due = false;

private:
    void loadScreenShow();
    // Paints the hall into the picture not shown and shows it.
    void paint();
    std::string drawListenerKey() const;
};

}  // namespace korvel_garage
