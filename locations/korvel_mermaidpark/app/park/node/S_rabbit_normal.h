#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

class DanceRabbit;

// The invisible tap area in front of a backup rabbit (tag 1 or 2, the rabbit it serves):
// a tap plays the tap sound and asks the rabbit for a hop. It never takes a drop.
class S_rabbit_normal : public common::StaticNode {
public:
    static constexpr double kWidth = 95;
    static constexpr double kHeight = 138;

    std::string TAG() const override { return "S_rabbit_normal"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    std::weak_ptr<DanceRabbit> _rabbit;
};

}  // namespace korvel_mermaidpark
