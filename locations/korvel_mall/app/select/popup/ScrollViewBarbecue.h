#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/popups/BaseScrollview.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall {

// A bar of the barbecue popup that slides in from its rest point out of sight to where
// it is used, and back. The food bar comes in under a lid that swings away.
//
// Params (besides the bar's): enterPos (where it stands when in), initPos (its rest
// point), clipMaskImg (a picture laid over the cells, optional).
class ScrollViewBarbecue : public common::BaseScrollview {
public:
    static constexpr double kSlideTime = 0.35;
    static constexpr const char* kCoverPicture = "select/4/static/machine/popup/ui/cover.png";
    static constexpr engine::Vec2 kCoverPoint{75, 255};
    static constexpr double kCoverZ = 50;
    static constexpr engine::Vec2 kCoverMove{320, 0};
    static constexpr double kCoverTime = 1;
    static constexpr double kCoverRate = 2;
    static constexpr double kCoverTouchDelay = 0.5;

    std::string TAG() const override { return "ScrollViewBarbecue"; }
    void ctor(const nlohmann::json& params) override;
    void loadClippingNode() override;
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;

    // Slides to enterPos; then cb, or without one the bar takes touches.
    void enter(std::function<void()> cb = {});
    // Slides back to initPos untouchable; then cb, and the bar is removed unless
    // ingoreRemove.
    void quit(std::function<void()> cb = {}, bool ingoreRemove = false);
    void loadCover();
    // Once: the lid swings away; 0.5 s after it starts the bar scrolls by itself and
    // takes touches.
    void openCover();

    engine::Vec2 _enterPos;
    engine::Vec2 _initPos;
    std::string _clipMaskImg;
    std::shared_ptr<engine::Sprite> _cover;
    bool _openCover = false;
    bool _isQuit = false;
};

}  // namespace korvel_mall
