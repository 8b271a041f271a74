#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The wardrobe's body: one shelf for items, in front of the rail and the front picture
// and behind the picture at depth 2001. Its doors, drawer and hangers are its children
// in the layout.
class S_closet : public common::StaticNode {
public:
    // The shelf: where a dropped item's bottom middle must be, how tall it may be, and
    // where it is clamped to.
    static constexpr double kShelfMinX = 30, kShelfMaxX = 310, kShelfAboveY = 100, kShelfMaxHeight = 120;
    static constexpr double kClampMinX = 33, kClampMaxX = 290, kClampMinY = 120, kClampMaxY = 140;
    // Items on the shelf lie at this depth minus their y: higher items behind lower ones.
    static constexpr double kShelfDepth = 2000;

    std::string TAG() const override { return "S_closet"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
};

}  // namespace korvel_home
