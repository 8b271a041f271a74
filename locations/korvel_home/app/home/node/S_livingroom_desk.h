#pragma once

#include <string>

#include "common/objects/StaticNode.h"
#include "common/tool/DropBox.h"

namespace korvel_home {

// The coffee table of the living room: items are laid on its top; characters are
// passed on.
class S_livingroom_desk : public common::StaticNode {
public:
    std::string TAG() const override { return "S_livingroom_desk"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    // The table-top rule for an item; false when the item is not on the top.
    bool judgeDynamicNode(common::DynamicNode& node, const common::DropBox& box);
};

}  // namespace korvel_home
