#pragma once

#include <string>

#include "common/bases/S_baseSurface.h"

namespace korvel_mall::supermarket {

class S_balance_part;

// The supermarket's scales: goods let go over the pan lie on it (up to kCapacity), and
// its display (the S_balance_part it holds) shows what they weigh together; a thing
// lifted off is weighed out at once. What lies on the pan is saved with the scales and
// weighed again on the next visit.
//
// The goods carry no weight of their own: a thing weighs by its size, kKilosPerArea
// kilograms a square unit of its picture at its size (a 40 x 30 food weighs 0.48 kg).
class S_balance : public common::S_baseSurface {
public:
    static constexpr int kCapacity = 3;
    static constexpr double kKilosPerArea = 1.0 / 2500;

    S_balance();
    std::string TAG() const override { return "S_balance"; }
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;

    static double weightOf(const common::DynamicNode& node);
    // The weight of what lies on the pan, leaving out one thing being lifted off.
    double weight(const engine::Node* leaving = nullptr) const;
    S_balance_part* display() const;

private:
    void weigh(const engine::Node* leaving = nullptr);
};

}  // namespace korvel_mall::supermarket
