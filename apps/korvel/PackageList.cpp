/*
 * Hands the six location packages to the registry by calling each one's registerPackage in turn.
 */
#include "apps/korvel/PackageList.h"

#include "locations/korvel_diyroom/game_init.h"
#include "locations/korvel_garage/game_init.h"
#include "locations/korvel_home/game_init.h"
#include "locations/korvel_mall/game_init.h"
#include "locations/korvel_mermaidpark/game_init.h"
#include "locations/korvel_nursery/game_init.h"

namespace korvel {

void PackageList::registerAll() {
    // A new package needs its game_init.h included above and a call here.
    korvel_home::registerPackage();
    korvel_mall::registerPackage();
    korvel_diyroom::registerPackage();
    korvel_garage::registerPackage();
    korvel_nursery::registerPackage();
    korvel_mermaidpark::registerPackage();
}

}  // namespace korvel
