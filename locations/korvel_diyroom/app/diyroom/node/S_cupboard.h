#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/StorageFurniture.h"

namespace korvel_diyroom {

// A kitchen cupboard (models 1 to 4): drawers, doors, a sink with its tap and, in models 2
// to 4, an oven with its door, as its catalogue row gives them.
class S_cupboard : public StorageFurniture {
public:
    std::string TAG() const override { return "S_cupboard"; }
};

}  // namespace korvel_diyroom
