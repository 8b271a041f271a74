#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "common/records/Record.h"

namespace korvel_mall::toyshop {

// A balloon of kind 1 to 3 (its tag) made by the balloon pump. It joins the shop's list
// of balloons when it is made; inflation() grows it from the pump's nozzle.
class D_ballon : public common::GenericItem {
public:
    static constexpr double kInflateTime = 0.8;
    static constexpr double kStartScale = 0.1;

    std::string TAG() const override { return "D_ballon"; }
    void loadDisplay() override;
    void loadOther() override;
    // Grows from a tenth of its size at its foot (the nozzle) to its full size.
    void inflation();

    // The balloon on its rope, where it has one.
    std::weak_ptr<engine::Node> _balloon;
    // The record of a balloon that is not saved (one still at the pump), given back when
    // a finger takes it, so that it is saved with its kind where it is let go.
    common::RecordPtr _heldRecord;
};

}  // namespace korvel_mall::toyshop
