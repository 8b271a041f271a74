#pragma once

namespace korvel_mall::restaurant {

constexpr const char* kSceneFolder = "korvel_mall/restaurant";

// The restaurant's pieces (and display-only stand-ins for the rest of its layout), its
// picture sizes, its main layer in the scene shell.
void registerRestaurant();

}  // namespace korvel_mall::restaurant
