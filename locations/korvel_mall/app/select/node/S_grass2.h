#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// A leafy plant of the greenhouse: only its three swaying leaves show; a tap flicks
// them. No drop target.
class S_grass2 : public common::StaticNode {
public:
    static constexpr double kStep = 0.1;
    std::string TAG() const override { return "S_grass2"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void breathe();

    bool _isTouch = false;
    std::vector<std::shared_ptr<engine::Sprite>> _leaf;
};

}  // namespace korvel_mall
