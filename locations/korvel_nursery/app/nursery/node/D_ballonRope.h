#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_nursery {

// A balloon's rope on the balloon stand: a movable item holding its balloon, which it
// keeps as _balloon once built; tilted by params angle.
class D_ballonRope : public common::GenericItem {
public:
    std::string TAG() const override { return "D_ballonRope"; }
    void loadDisplay() override;
    void initData() override;

    std::weak_ptr<engine::Node> _balloon;
};

}  // namespace korvel_nursery
