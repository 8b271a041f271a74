#pragma once

#include <string>

#include "common/bases/S_plainDustbin.h"

namespace korvel_home {

// A dustbin of the home (tag 1 the kitchen's, 2 the bathroom's): small items dropped into
// it jump in, shrink and are gone for good, as into the mall's plain bin. Characters, items beside it, too wide for it,
// too low or too high, and items marked to stay out are refused. A book dropped on it is
// closed (status 2) whatever follows.
//
// Positions are the bin's own units, origin at its lower left corner; a dropped node is
// measured by its box with its children. Nothing is saved.
class S_dustbin : public common::S_plainDustbin {
public:
    // An item goes in while this share of its width is less than the bin's width.
    static constexpr double kWidthShare = 0.6;
    static constexpr double kFrontDepth = 1000;
    static constexpr int kClosedBook = 2;

    std::string TAG() const override { return "S_dustbin"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

protected:
    // The bin's own scale is taken out: the item keeps its size inside it.
    double fallScale(const common::DynamicNode& node) const override;
};

}  // namespace korvel_home
