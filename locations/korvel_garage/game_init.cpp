#include "locations/korvel_garage/game_init.h"

#include "locations/korvel_garage/app/garage/scene/GarageScene.h"
#include "locations/korvel_garage/com/DataConfigGarage.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_garage {

namespace {
constexpr const char* kPackage = "korvel_garage";
}  // namespace

void game_init() {
    startup::PackageBootstrap::run(&DataConfigGarage::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<GarageScene>(GarageScene::kName, kPackage, "korvel_garage/garage");
}

}  // namespace korvel_garage
