#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The rope ladder hanging from the big tree: one character stands on its upper or lower
// rung and stretches it; a tap bounces it and the tree's shake makes it flutter. Its
// state (isPlace, 1 free, 2 taken) and stretch (scaleNum) last.
class S_ladder : public common::StaticNode {
public:
    static constexpr int kFree = 1;
    static constexpr int kTaken = 2;
    static constexpr double kUpperRung = 90;
    static constexpr double kLowerRung = 40;
    // A drop above this height goes to the upper rung.
    static constexpr double kUpperFrom = 80;
    static constexpr double kStep = 0.1;
    static constexpr const char* kTapSound = "sfx26101027";

    std::string TAG() const override { return "S_ladder"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    engine::Rect getInteractiveBox() const override;
    void roleTouchBegan(common::DynamicNode& node) override;
    // The flutter of the tree's shake.
    void flutterAction();

    int _isPlace = kFree;
    engine::Vec2 _scaleNum{1, 1};
    bool _isTouch = false;

private:
    double baseScale() const;
    void setStretch(engine::Vec2 stretch);
    void idleSway();
};

}  // namespace korvel_mermaidpark
