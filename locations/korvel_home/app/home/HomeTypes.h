#pragma once

namespace korvel_home {

// The scope of the home's piece types in the type registry.
inline constexpr const char* kPackage = "korvel_home";
inline constexpr const char* kSceneFolder = "korvel_home/home";

// Registers every type the home's layout names, and the working sizes of its pictures.
// The host's stand-ins go first, so a type built here replaces its plain stand-in.
void registerHomeTypes();

// The groups, one per part of the house.
void registerHostStandIns();
void registerYardTypes();
void registerWaterTypes();
void registerKitchenTypes();
void registerLivingRoomTypes();
void registerBedroomTypes();

}  // namespace korvel_home
