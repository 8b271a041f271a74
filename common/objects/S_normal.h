#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// An invisible zone made in code: a piece of a given area that draws nothing and takes
// touches and drops like any piece, while its _ignoreTouch and _ignoreDetect allow.
// The piece that makes it gives it its tap and drop answers (onTouch, onDrop); without
// them it passes taps on and refuses drops. It has no record and is never saved;
// updateNodeData does nothing.
class S_normal : public StaticNode {
public:
    using TouchHook = std::function<bool(double x, double y, const engine::TouchEvent& touches)>;
    using DropHook = std::function<bool(DynamicNode& node, bool behind)>;

    // A zone on parent at position (parent's units) with the anchor, the size and the
    // depth given; it joins the location's pieces.
    static std::shared_ptr<S_normal> create(engine::Node& parent, const engine::Vec2& position,
                                            const engine::Vec2& anchor, const engine::Size& size, double z);

    std::string TAG() const override { return "S_normal"; }
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override {}

    TouchHook onTouch;
    DropHook onDrop;
    // The piece whose taps this zone takes, when it stands in front of its maker as the
    // maker's own touch area (a drawer's front): a touch on the zone is a touch on it.
    std::weak_ptr<StaticNode> actsFor;
};

}  // namespace common
