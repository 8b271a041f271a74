#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// The Easter egg tree with seven painted eggs: in the scene only while Easter is on (its
// record stays outside it). A tap on the tree wobbles it, its eggs swinging out of step.
// Never a drop target.
class S_easter_tree : public common::StaticNode {
public:
    std::string TAG() const override { return "S_easter_tree"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    static constexpr double kWidth = 209;
    static constexpr double kHeight = 308;
    static constexpr int kEggTurns = 8;

    bool _isTouch = false;
    bool _absent = false;
    std::vector<std::shared_ptr<engine::Sprite>> _eggList;
    std::shared_ptr<engine::Sprite> _shadow;
    double _shadowX = 0;
};

}  // namespace korvel_mermaidpark
