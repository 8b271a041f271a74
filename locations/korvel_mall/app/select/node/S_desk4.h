#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall {

// Stand-in for the long barbecue table of 3F: it shows its picture, holds the tray, the
// speaker and the drinks, and stands an item handed to it (by the speaker) on its top;
// characters go to the floor.
class S_desk4 : public common::GenericStatic {
public:
    // The table top, in the table's units: where its tray and speaker stand.
    static constexpr double kTopY = 76;
    static constexpr double kEdge = 20;
    std::string TAG() const override { return "S_desk4"; }
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
};

}  // namespace korvel_mall
