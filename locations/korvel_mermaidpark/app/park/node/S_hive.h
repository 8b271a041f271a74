#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The beehive hanging from a tree crown: it sways, swings when tapped or when its crown
// sways, and takes the honeybee in between its back and front pictures.
class S_hive : public common::StaticNode {
public:
    static constexpr double kWidth = 73.5;
    static constexpr double kHeight = 85.5;
    static constexpr double kSwingAmplitude = 0.5;
    static constexpr engine::Vec2 kBeePlace{35, 10};

    std::string TAG() const override { return "S_hive"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void flutterAction();

    bool _isTouch = false;
};

}  // namespace korvel_mermaidpark
