#pragma once

namespace korvel_mall::supermarket {

constexpr const char* kSceneFolder = "korvel_mall/supermarket";
// The cold cabinets' doors sound as the home's refrigerator door.
constexpr const char* kColdDoorOpen = "sfx26103033";
constexpr const char* kColdDoorClose = "sfx26103034";

// The supermarket's pieces and goods, its picture sizes and its main layer in the scene
// shell.
void registerSupermarket();

}  // namespace korvel_mall::supermarket
