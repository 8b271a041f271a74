#pragma once

namespace korvel_diyroom {

// The scope of the DIY room's piece types in the type registry.
inline constexpr const char* kPackage = "korvel_diyroom";
inline constexpr const char* kSceneFolder = "korvel_diyroom/diyroom";

// Registers every type the room's layout and catalogue name, and the working sizes of its
// pictures. The stand-ins go first, so a type built here replaces its plain stand-in.
void registerDiyroomTypes();

// The plain stand-ins for pieces and items the room names but does not build yet.
void registerDiyroomStandIns();

}  // namespace korvel_diyroom
