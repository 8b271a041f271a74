#pragma once

namespace common {

// Registers the framework's own shared types (the host's stand-ins that every location
// may name). Safe to call more than once.
void registerSharedTypes();

}  // namespace common
