#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/StorageFurniture.h"

namespace korvel_diyroom {

// A door cabinet (models 1 to 4 the wardrobes, with hangers or garments inside; model 5
// the kitchen's wall cabinet): two doors from the door table.
class S_doorcabinet : public StorageFurniture {
public:
    std::string TAG() const override { return "S_doorcabinet"; }
};

}  // namespace korvel_diyroom
