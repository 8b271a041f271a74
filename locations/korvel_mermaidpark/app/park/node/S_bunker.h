#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// A hole in the sandpit (tag 1 or 2), always a child of the sandpit. Drops reach it only
// through the sandpit; it holds items at 0.8 of their size and characters standing in it,
// its front rim covering their lower part. It holds characters under its own table index
// (99, 100, or i + 10 j + 100 for a hole dug at cell (i, j)).
class S_bunker : public common::StaticNode {
public:
    static constexpr int kDefaultTableIndex = 100;
    static constexpr double kItemScale = 0.8;
    static constexpr double kItemY = 10;
    static constexpr double kRoleY = 15;
    static constexpr double kHop = 5;
    static constexpr double kRimZ = 999;

    std::string TAG() const override { return "S_bunker"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The items among its children (characters do not count).
    int getDynamicChild() const;
    // Where a sand tool acts in the hole.
    engine::Vec2 toolPoint() const { return {getContentSize().width / 2, kItemY}; }
};

}  // namespace korvel_mermaidpark
