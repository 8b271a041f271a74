#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_diyroom {

// The room's food item: a plain item that cooks. Raw food (status 1) heated in the oven
// becomes cooked food (status 2), written into its record so that the cooking lasts.
class D_food : public common::GenericItem {
public:
    static constexpr int kRaw = 1;
    static constexpr int kCooked = 2;

    std::string TAG() const override { return "D_food"; }
    // True when the food was raw and is cooked now.
    bool ripening(bool on) override;
};

}  // namespace korvel_diyroom
