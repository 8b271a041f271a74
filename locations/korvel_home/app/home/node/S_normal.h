#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// An invisible drop area that hands what it receives on by its tag: 1 to the bathtub,
// 2 is a seam guard between two pieces, 3 to the refrigerator. Its record's contentSize
// is its size. A drop it hands on counts as handled: what the receiver does not take
// falls to the floor.
class S_normal : public common::StaticNode {
public:
    static constexpr int kToBathtub = 1;
    static constexpr int kSeamGuard = 2;
    static constexpr int kToRefrigerator = 3;
    // The seam guard refuses items lying more than this right of it.
    static constexpr double kSeamReach = 40;
    // It lifts what it guards to this top edge before letting it fall (wide items to
    // kSeamWideTop above the world's present height).
    static constexpr double kSeamTop = 300;
    static constexpr double kSeamWideTop = 150;
    static constexpr double kSeamWideItem = 150;

    std::string TAG() const override { return "S_normal"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

private:
    bool seamGuard(common::DynamicNode& node);
};

}  // namespace korvel_home
