#include "locations/Packages.h"

#include "locations/korvel_diyroom/game_init.h"
#include "locations/korvel_garage/game_init.h"
#include "locations/korvel_home/game_init.h"
#include "locations/korvel_mall/game_init.h"
#include "locations/korvel_mermaidpark/game_init.h"
#include "locations/korvel_nursery/game_init.h"
#include "startup/PackageRegistry.h"

namespace locations {

// Safe to call again (a host that starts several sessions in one process): a package
// already registered is left as it is.
void Packages::registerAll() {
    const struct {
        const char* name;
        void (*registerPackage)();
    } packages[] = {
        {"korvel_home", &korvel_home::registerPackage},
        {"korvel_mall", &korvel_mall::registerPackage},
        {"korvel_diyroom", &korvel_diyroom::registerPackage},
        {"korvel_garage", &korvel_garage::registerPackage},
        {"korvel_nursery", &korvel_nursery::registerPackage},
        {"korvel_mermaidpark", &korvel_mermaidpark::registerPackage},
    };
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    for (const auto& p : packages)
        if (!registry.hasPackage(p.name)) p.registerPackage();
}

}  // namespace locations
