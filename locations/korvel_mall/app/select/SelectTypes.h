#pragma once

namespace korvel_mall {

// The hub's type folder, where its pieces are registered.
inline constexpr const char* kSelectFolder = "korvel_mall/select";

// Registers the hub's pieces and the stand-ins for the host's pieces of its floors.
void registerSelectTypes();

}  // namespace korvel_mall
