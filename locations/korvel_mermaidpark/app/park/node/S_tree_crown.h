#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

class S_hive;

// A leafy crown of the big tree. A tap sways it; crowns 5 and 6 lean aside on the first
// two taps (status 2, 3) and swing back upright on the third. A tap on a clear part of
// the crown goes to the tree's nest and then to the item under the finger, which the
// finger then carries. At Easter a swaying crown drops an egg on its first sway and then
// on one turn in four (_eggAppearIndex). Its status and Easter count last.
class S_tree_crown : public common::StaticNode {
public:
    static constexpr int kCovering = 1;
    static constexpr int kBrushedTwice = 3;
    static constexpr double kBrushTime = 0.4;
    static constexpr double kBrushNarrow = 0.9;
    static constexpr double kSwayStep = 0.1;
    static constexpr double kSwaySkew = 2;
    static constexpr int kSwayTurns = 3;
    static constexpr const char* kBrushSound = "sfx26109035";
    static constexpr const char* kSwaySound = "sfx26109034";

    std::string TAG() const override { return "S_tree_crown"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    // Only where the crown or something on it shows.
    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // The sway (also when the tree shakes); ignored while one runs.
    void swayAction(engine::Vec2 point);
    // Leans further by skew and narrows; the status steps on.
    void brushedAct(double skew);
    // Whether a tap brushes this crown aside now (tags 5 and 6 below status 3).
    bool brushes() const;

    std::weak_ptr<S_hive> _hive;
    // Ready flag: a tap is accepted.
    bool _isTouch = true;
    engine::ActionPtr _swayAct;
    int _touchNum = 0;
    int _eggAppearIndex = 1;
    std::shared_ptr<engine::Sprite> _ribbon;

private:
    double baseScale() const;
    void setStatus(int status);
    void actionEggDown();
    // Hands the touch to the nest and the item under the finger; true when either took it.
    bool passThrough(double x, double y, const engine::TouchEvent& touches);
};

}  // namespace korvel_mermaidpark
