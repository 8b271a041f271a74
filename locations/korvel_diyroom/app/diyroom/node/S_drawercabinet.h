#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/StorageFurniture.h"

namespace korvel_diyroom {

// A drawer cabinet (models 1 to 8: bedside cabinets, the bookcase, the dressing cabinet,
// the kitchen's drawer units): one or two drawers and, in models 5 and 6, a door.
class S_drawercabinet : public StorageFurniture {
public:
    std::string TAG() const override { return "S_drawercabinet"; }
};

}  // namespace korvel_diyroom
