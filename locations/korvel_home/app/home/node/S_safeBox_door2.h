#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// A sliding door of the safe: variant 1 is the safe's own door in front of the vault,
// variant 2 the door of the hidden compartment above. It slides up out of a fixed
// window (a clip whose stencil moves against the door) and back down.
class S_safeBox_door2 : public common::StaticNode {
public:
    static constexpr int kSafeDoor = 1;
    static constexpr int kCompartmentDoor = 2;
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr engine::Size kSize{120, 80};
    // How far the door slides up.
    static constexpr double kSlide = 40;
    // The stencil's y when the door is restored open.
    static constexpr double kRestoredStencilY = -10;
    // While open, the drop box starts this much higher and is this much shorter.
    static constexpr double kOpenBoxCut = 100;

    std::string TAG() const override { return "S_safeBox_door2"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    // Opens a closed door or closes an open one; callback runs when the slide has
    // ended. False (and the callback does not run) while the door is sliding.
    bool doorEvent(std::function<void()> callback = {});
    void openDoor(std::function<void()> callback);
    void closeDoor(std::function<void()> callback);

    std::string _doorImgPath;
    // The closed place (the record's position).
    engine::Vec2 _pos;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::shared_ptr<engine::Sprite> _stencil;
    std::shared_ptr<engine::Sprite> _door;
    bool _isDoorMove = false;

private:
    // Ends a slide: the door is free again and the callback runs.
    void slideEnded(const std::function<void()>& callback);
};

}  // namespace korvel_home
