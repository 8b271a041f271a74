#pragma once

#include <optional>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ShelfRule.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// The garage's shelves place what they take by the shared shelf rule (common::ShelfRule);
// an item that is not taken goes to the floor, and every drop offered is handled.
using ShelfRule = common::ShelfRule;

// A garage shelf: taps pass through it, items on it are picked up as usual, and what
// is dropped on it is placed by its rule or sent to the floor.
class GarageShelf : public common::StaticNode {
public:
    void ctor(const nlohmann::json& params) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // Where a drop measured so would lie by the rule (ShelfRule::target).
    static std::optional<engine::Vec2> ruleTarget(const ShelfRule& rule, engine::Vec2 p, double w, double h, double cw,
                                                  std::optional<engine::Vec2> offset = std::nullopt) {
        return rule.target(p, w, h, cw, offset);
    }

protected:
    virtual const ShelfRule& rule() const = 0;
    // False sends the item to the floor before the rule is tried.
    virtual bool accepts(common::DynamicNode& node) const { return node.isItem(); }
    // Sends what the shelf does not take to the floor.
    virtual void toFloor(common::DynamicNode& node) { node.placeFloor(); }
    // A picture that hangs from its top edge and swells and settles for ever, at its own
    // pace (0.8 to 1.5 s each way, drawn once).
    static void pulse(engine::Sprite& picture);
    // Places the item on the shelf by the rule; false when not taken.
    bool placeByRule(common::DynamicNode& node);
};

}  // namespace korvel_garage
