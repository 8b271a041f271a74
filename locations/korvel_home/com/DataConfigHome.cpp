/*
 * Seeds the home's one stored number; the package bootstrap receives run as a function pointer.
 */
#include "locations/korvel_home/com/DataConfigHome.h"

#include "startup/StoreDefaults.h"

namespace korvel_home {

void DataConfigHome::run() { startup::StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE9", 1); }

}  // namespace korvel_home
