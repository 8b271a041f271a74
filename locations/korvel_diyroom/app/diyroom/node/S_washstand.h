#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/StorageFurniture.h"

namespace korvel_diyroom {

// A washstand of the bathroom (models 1 to 4): a sink with its tap, and a door (model 1)
// or a drawer (models 2 and 3).
class S_washstand : public StorageFurniture {
public:
    std::string TAG() const override { return "S_washstand"; }
};

}  // namespace korvel_diyroom
