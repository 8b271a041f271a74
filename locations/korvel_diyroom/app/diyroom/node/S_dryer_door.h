#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/LaundryDoor.h"

namespace korvel_diyroom {

// The porthole door of the tumble dryer (S_dryer).
class S_dryer_door : public LaundryDoor {
public:
    S_dryer_door() : LaundryDoor("s_dryer_door") {}
    std::string TAG() const override { return "S_dryer_door"; }
};

}  // namespace korvel_diyroom
