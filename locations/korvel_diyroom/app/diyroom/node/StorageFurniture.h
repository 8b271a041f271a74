#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/bases/BaseFurniture.h"

namespace korvel_diyroom {

class S_drawer;

// The storage furniture of the DIY room that holds cabinet doors and drawers (kitchen
// cupboards, washstands, drawer cabinets, door cabinets and wardrobes).
//
// Each drawer joins _drawers when it is built. A drop the piece is offered (directly, or
// handed on by a closed door or a pushed-in drawer's front) goes into the first pulled-out
// drawer that takes it; anything else falls to the floor in front of the piece. Doors
// and sinks mirror with it through the furniture base, across its width.
class StorageFurniture : public common::BaseFurniture {
public:
    std::string TAG() const override { return "StorageFurniture"; }
    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;

    std::vector<std::weak_ptr<S_drawer>> _drawers;
};

}  // namespace korvel_diyroom
