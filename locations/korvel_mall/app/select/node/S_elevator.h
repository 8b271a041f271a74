#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall {

// Stand-in for the hub's elevator, at the left end of every floor. It registers itself
// as the main layer's _elevator; its door opens for the floor-choice popup and closes by
// itself when no floor was chosen. Characters dropped on it stand in its cabin (on the
// floor in front of its back wall, so that they are saved as standing there); when a
// floor is chosen they go with it (roleChangeFloor) and stand in the cabin on arrival.
class S_elevator : public common::GenericStatic {
public:
    static constexpr double kAutoCloseDelay = 1;

    std::string TAG() const override { return "S_elevator"; }
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void openDoor();
    void closeDoor();
    // The characters in the cabin are written onto floor i, at the cabin's place.
    void roleChangeFloor(int floor);
    // Closes the door after a moment, unless it has been opened again.
    void autoCloseAction();
    // Where a character stands in the cabin, in the elevator's parent's units.
    engine::Vec2 cabinPoint() const;
    // Whether a character stands in the cabin (on the floor, inside the elevator's box).
    bool inCabin(const engine::Node& role) const;

    bool _isOpen = false;
};

}  // namespace korvel_mall
