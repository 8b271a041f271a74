#pragma once

#include <vector>

#include "common/scenes/BaseScene.h"

namespace korvel_mall {

// The hub's preload lists: one entry common to every floor and one list per floor (the
// pictures the floor's table and builder show first).
class ResourcesInfos {
public:
    static const std::vector<common::PreloadEntry>& resInfosCommon();
    // The list of floor 1 to 4 (empty for another number).
    static const std::vector<common::PreloadEntry>& resInfosFloor(int floor);
    // A new list: the common entries, then those of the floor.
    static std::vector<common::PreloadEntry> getRessourcesInfo(int floorIndex);
};

}  // namespace korvel_mall
