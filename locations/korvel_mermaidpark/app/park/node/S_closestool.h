#pragma once

#include <string>
#include <utility>

#include "common/bases/S_baseClosestool.h"

namespace korvel_mermaidpark {

// The toilet block's seat. A standing character offered to the free seat (directly,
// through the open door or through the flower bed) sits down amazed at kSeat, an adult
// kAdultLower lower, at kSitSize; a wide sitter drops what it holds, a narrower one is
// no drop target while seated; the seat squashes, a flush follows and the door's sign
// turns to occupied. Picked up, the sitter stands and the sign turns to vacant. A sitter
// restored on the seat sits again without the flush.
class S_closestool : public common::S_baseClosestool {
public:
    static constexpr engine::Vec2 kSeat{54, 72};
    static constexpr double kAdultLower = 5;
    static constexpr double kSitSize = 0.85;
    // A sitter at least this wide (screen) lets go of what it holds.
    static constexpr double kFallWidth = 240;
    static constexpr double kFlushDelay = 1.5;

    std::string TAG() const override { return "S_closestool"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void initData() override;

    std::pair<engine::Vec2, double> judgeRoleNode(common::RoleNode& node, const engine::Vec2& pos) override;
    void partNodeFall(common::RoleNode& node);
    void roleTouchBegan(common::DynamicNode& node) override;
};

}  // namespace korvel_mermaidpark
