#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::gamingshop {

// The wall hoop: a small item dropped onto it falls through its ring to the floor below;
// a larger one drops to the floor at once.
class S_rim : public common::StaticNode {
public:
    static constexpr double kBoxHeight = 200;
    static constexpr double kSmall = 100;
    static constexpr double kFloorLine = 261;
    static constexpr engine::Vec2 kRingAt{64, 123.5};
    static constexpr engine::Vec2 kThroughAt{64, 85};

    std::string TAG() const override { return "S_rim"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    // Its world box, 200 high from its bottom edge.
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Through the ring and down to the floor below the hoop.
    void throw2Rim(common::DynamicNode& node);
    void feedback();
    // The hoop's floor drop for the framework: the node's bottom lands at screen height
    // 261 + disy on the floor node; behind is not used.
    void placeFloor(common::DynamicNode& node, double disy = 0, bool behind = false);

    // The ring's back and front halves.
    std::vector<std::shared_ptr<engine::Sprite>> _rim;
};

}  // namespace korvel_mall::gamingshop
