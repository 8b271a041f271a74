#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall::beautyroom {

class PopupNail;

// The pattern-size slider of the nail popup: a track with a knob (_btn) that the child
// drags along it. At every move it reports a size to the popup's setPatternScale: 1 with
// the knob at the track's middle, from kMinScale at its left end to kMaxScale at its right.
class P_slideBar : public zk::Class<engine::Node> {
public:
    static constexpr double kMinScale = 0.5;
    static constexpr double kMaxScale = 1.5;
    static constexpr const char* kTrack = "beautyroom/nail/ui/slidebar.png";
    static constexpr const char* kKnob = "beautyroom/nail/ui/slidebtn.png";

    static std::shared_ptr<P_slideBar> create(PopupNail& popup);

    std::string TAG() const override { return "P_slideBar"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    // The track and the knob, which stands out past the track's ends, take touches.
    bool hitTest(const engine::Vec2& worldPoint) const override;
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;

    // The size the knob's place stands for.
    double scaleAt(double knobX) const;

    std::weak_ptr<PopupNail> _popup;
    std::shared_ptr<engine::Sprite> _track;
    std::shared_ptr<engine::Sprite> _btn;

private:
    int _finger = -1;
};

}  // namespace korvel_mall::beautyroom
