#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/LaundryDoor.h"

namespace korvel_diyroom {

// The porthole door of the washing machine (S_washer).
class S_washer_door : public LaundryDoor {
public:
    S_washer_door() : LaundryDoor("s_washer_door") {}
    std::string TAG() const override { return "S_washer_door"; }
};

}  // namespace korvel_diyroom
