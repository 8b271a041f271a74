#pragma once

#include "locations/korvel_garage/app/garage/node/GarageShelf.h"

namespace korvel_garage {

// The pegboard: tools hang on it where no other hung tool is in the way; sizes and
// clamps are measured on the middle 60 % of the dropped box.
class S_holeWall : public GarageShelf {
public:
    static constexpr const char* kCategory = "s_holeWall";
    static const ShelfRule kRule;

    std::string TAG() const override { return "S_holeWall"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // The middle 60 % of a box.
    static engine::Rect middle(const engine::Rect& box);
    // Whether an item that hangs on a pegboard meets the screen rectangle (items inside
    // other items do not count).
    static bool hungItemIn(const engine::Rect& rect, const common::DynamicNode& except);

protected:
    const ShelfRule& rule() const override { return kRule; }
};

}  // namespace korvel_garage
