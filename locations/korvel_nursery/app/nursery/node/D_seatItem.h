#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_nursery {

// A movable item that holds characters (the baby chairs, the baby carts, the wooden
// horse): a baby saved in it is built in it again, found by the item's table index.
class D_seatItem : public common::GenericItem {
public:
    std::string TAG() const override { return "D_seatItem"; }
    void ctor(const nlohmann::json& params) override;
};

}  // namespace korvel_nursery
