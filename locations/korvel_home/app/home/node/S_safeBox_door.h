#pragma once

#include <string>

#include "locations/korvel_home/app/home/node/S_cabinet_door.h"

namespace korvel_home {

// The hinged outer door in front of the lower part of the safe. Unlike a cupboard door it
// takes drops (and sends them to the floor) open as well as closed: it never changes its
// own drop-target flag when it moves.
class S_safeBox_door : public S_cabinet_door {
public:
    static constexpr double kSaveDelay = 0.06;
    static constexpr double kSquash = 0.97;

    std::string TAG() const override { return "S_safeBox_door"; }
    void openDoor() override;
    void closeDoor() override;
};

}  // namespace korvel_home
