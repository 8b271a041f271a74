#pragma once

namespace korvel_mall {

// Registers the working sizes of the hub's pictures that do not ship.
void registerSelectPictureSizes();

}  // namespace korvel_mall
