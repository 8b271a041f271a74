#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "common/records/Record.h"

namespace korvel_mall::toyshop {

// A balloon of kind 1 to 3 (its tag) made by the balloon pump. It joins the shop's list
// of balloons when it is made; inflation() grows it from the pump's nozzle. Let go, it
// lands with a soft bounce and keeps the tilt it has (the pump's, unless a holder turned
// it): its record saves the tilt with its place, so it lies the same on the next visit.
class D_ballon : public common::GenericItem {
public:
    static constexpr double kInflateTime = 0.8;
    static constexpr double kStartScale = 0.1;
    static constexpr const char* kLandSound = "sfx26106020";

    std::string TAG() const override { return "D_ballon"; }
    void loadDisplay() override;
    void loadOther() override;
    void playClickSound(int kind, double h = 0) override;
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;
    // Grows from a tenth of its size at its foot (the nozzle) to its full size.
    void inflation();

    // The balloon on its rope, where it has one.
    std::weak_ptr<engine::Node> _balloon;
    // The record of a balloon that is not saved (one still at the pump), given back when
    // a finger takes it, so that it is saved with its kind where it is let go.
    common::RecordPtr _heldRecord;
};

}  // namespace korvel_mall::toyshop
