#pragma once

namespace korvel_mermaidpark {

// The scope of the park's piece types in the type registry.
inline constexpr const char* kPackage = "korvel_mermaidpark";
inline constexpr const char* kSceneFolder = "korvel_mermaidpark/park";

// Registers every type the park's layout names, and the working sizes of its pictures.
// The host's stand-ins go first, so a type built here replaces its plain stand-in.
void registerParkTypes();

// The groups.
void registerHostStandIns();
void registerParkPieces();

}  // namespace korvel_mermaidpark
