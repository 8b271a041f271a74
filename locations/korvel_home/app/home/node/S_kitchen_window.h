#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/bases/S_baseDoor.h"
#include "common/tool/DropBox.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// The kitchen's curtained window. A tap draws the curtain closed or open; a closed
// curtain dims the window's light and darkens the whole home a step through the world's
// darkness mask. The sill takes small items.
class S_kitchen_window : public common::S_baseDoor {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    // How much one window darkens the home.
    static constexpr int kMaskStep = 6;
    static constexpr int kOpenLight = 255;
    static constexpr int kClosedLight = 80;
    static constexpr double kCurtainScaleX = 1.1;
    static constexpr double kCurtainScaleY = 1.45;
    static constexpr int kCurtainFrames = 6;
    static constexpr double kFrameTime = 0.03;
    static constexpr double kStretchTime = 0.1;
    static constexpr double kLightFadeTime = 0.3;
    static constexpr const char* kCurtainFolder = "home/static/window/curtain/frame/";

    std::string TAG() const override { return "S_kitchen_window"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    // The curtain's animation, then the new status.
    void openOrClose();
    // Sets the status (toggles without one) and shows it.
    void changeStatus(std::optional<int> status = std::nullopt);
    // One step of the darkness mask for the present status.
    void setMaskOpacity();
    // The sill rule for an item at pos (its bottom centre, in window units).
    bool judgeDynamicNode(common::DynamicNode& node, const common::DropBox& box);

    bool _canTouch = true;
    std::shared_ptr<engine::Sprite> _light;
    std::shared_ptr<engine::Sprite> _curtain;
    double _scaleX = kCurtainScaleX;
    double _scaleY = kCurtainScaleY;

    // The numbers in which the two windows differ.
    struct Look {
        const char* category;
        const char* folder;
        engine::Vec2 frontPlace;    // "3.png"
        engine::Vec2 lightPlace;    // "2.png"
        engine::Vec2 curtainPlace;
        double sillMaxHeight;       // items lower than this go on the sill
        double sillMinX, sillMaxX;  // plus and less half the item's width
        double sillY;
    };
    virtual const Look& look() const;

private:
    static std::string curtainFrame(int n);
};

}  // namespace korvel_home
