#pragma once

namespace korvel_nursery {

// The scope of the nursery's piece types in the type registry.
inline constexpr const char* kPackage = "korvel_nursery";
inline constexpr const char* kSceneFolder = "korvel_nursery/nursery";

// Registers every type the nursery's layout names, and the working sizes of its
// pictures. The host's stand-ins go first, so a type built here replaces its plain
// stand-in.
void registerNurseryTypes();

// The groups.
void registerHostStandIns();
void registerNurseryPieces();

}  // namespace korvel_nursery
