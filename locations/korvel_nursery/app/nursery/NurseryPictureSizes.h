#pragma once

namespace korvel_nursery {

// Adds the working sizes of the nursery's pictures that do not ship to the picture-size
// table (with the shared rows).
void registerNurseryPictureSizes();

}  // namespace korvel_nursery
