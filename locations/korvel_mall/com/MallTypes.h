#pragma once

namespace korvel_mall {

constexpr const char* kMallPackage = "korvel_mall";

// The mall's generic items and its shops' door, in the package's scope, so the hub and
// every shop share them.
void registerMallTypes();

}  // namespace korvel_mall
