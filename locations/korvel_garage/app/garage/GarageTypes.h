#pragma once

namespace korvel_garage {

inline constexpr const char* kPackage = "korvel_garage";
inline constexpr const char* kSceneFolder = "korvel_garage/garage";

// Registers every type the garage's layout names, in the garage's scene folder, and the
// garage's picture sizes. Safe to call more than once.
void registerGarageTypes();

}  // namespace korvel_garage
