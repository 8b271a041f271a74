#pragma once

#include <string>
#include <utility>

#include "common/bases/S_baseClosestool.h"
#include "common/registry/HostPieceTraits.h"

namespace common {

// A host toilet: one standing character let go over it sits on its seat (the middle of
// its width, seatAt of its height, lowered by the sitter's drop), the seat squashes and
// the toilet flushes a moment later; lifted off, the sitter stands up and the seat is
// free. A sitter restored on it sits again. A button on it (S_baseButton) flushes it.
class S_baseToilet : public S_baseClosestool {
public:
    static constexpr double kFlushDelay = 0.6;

    std::string TAG() const override { return "S_baseToilet"; }
    void configure(const HostPieceTraits& traits) { _traits = traits; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    std::pair<engine::Vec2, double> judgeRoleNode(RoleNode& node, const engine::Vec2& pos) override;
    void roleTouchBegan(DynamicNode& node) override;

    HostPieceTraits _traits;
};

}  // namespace common
