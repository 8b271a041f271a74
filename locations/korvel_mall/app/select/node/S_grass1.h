#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// A bush or small grass of the greenhouse: it sways all the time, squashes with a
// rustle when tapped (bushes puff leaves) and, for bushes with a night picture, shows it
// at night. No drop target.
class S_grass1 : public common::StaticNode {
public:
    static constexpr double kSquashStep = 0.1;
    static constexpr const char* kLeafPuff = "caoduilz";
    std::string TAG() const override { return "S_grass1"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void night() override;
    void daytime() override;
    void breathe();

    int _typeId = 2;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _nightNode;
};

}  // namespace korvel_mall
