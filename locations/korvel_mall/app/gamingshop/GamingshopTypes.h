#pragma once

namespace korvel_mall::gamingshop {

// The scope of the arcade's piece types in the type registry, and the source name of
// its picture-size rows.
inline constexpr const char* kPackage = "korvel_mall";
inline constexpr const char* kSceneFolder = "korvel_mall/gamingshop";

// Registers the arcade's picture sizes and every type its layout names: the shared
// types, plain stand-ins for the pieces still to come, then the arcade's own pieces,
// which replace their stand-ins.
void registerGamingshopTypes();

}  // namespace korvel_mall::gamingshop
