#pragma once

#include "common/objects/generic/GenericItem.h"

namespace korvel_garage {

// A skate: an item that shows, when asked, whether it stands in a shelf's slot
// (changeState(): turned upright into the slot, or back) or lies flat after a refused
// drop (changeState(2)).
class D_skate : public common::GenericItem {
public:
    static constexpr double kFlatAngle = 90;

    std::string TAG() const override { return "D_skate"; }

    // Turns the skate between upright and its plain look.
    void changeState();
    // Lays the skate flat.
    void changeState(int state);

    bool _upright = false;
};

}  // namespace korvel_garage
