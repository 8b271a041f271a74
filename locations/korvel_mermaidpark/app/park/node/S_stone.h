#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// A stepping stone in the pond: it holds one item or one character, standing on its
// middle; what it does not take goes to the pond's drop rule. isPlace (1 free, 2 taken)
// lasts.
class S_stone : public common::StaticNode {
public:
    static constexpr int kFree = 1;
    static constexpr int kTaken = 2;
    // The occupant stands this high on the stone.
    static constexpr double kStandY = 20;
    // A drop this far below the stone's bottom still reaches it.
    static constexpr double kReachBelow = 5;

    std::string TAG() const override { return "S_stone"; }
    void ctor(const nlohmann::json& params) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    void setIsPlace(int isPlace);

    int _isPlace = kFree;
};

}  // namespace korvel_mermaidpark
