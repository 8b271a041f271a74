#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The mimosa of the greenhouse: it sways, and a tap folds its leaves for five seconds.
// A thing dropped on it goes to the floor below.
class S_grass_mimose : public common::StaticNode {
public:
    static constexpr double kFolded = 5;
    static constexpr const char* kOpen = "select/4/static/green/plant/4/1.png";
    static constexpr const char* kFold = "select/4/static/green/plant/4/2.png";
    std::string TAG() const override { return "S_grass_mimose"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    bool _isTouch = false;
};

}  // namespace korvel_mall
