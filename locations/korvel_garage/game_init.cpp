/*
 * Connects the garage to the startup code: registration passes game_init as a callback, so the
 * data-config runs on loading and not while registering.
 */
#include "locations/korvel_garage/game_init.h"

#include "locations/korvel_garage/app/garage/GarageTypes.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/scene/GarageScene.h"
#include "locations/korvel_garage/com/DataConfigGarage.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_garage {

void game_init() {
    startup::PackageBootstrap::run(&DataConfigGarage::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<GarageScene>(GarageScene::kName, kPackage, kSceneFolder);
    registerGarageTypes();
    // The factory makes a new Main on each call, so no two calls share a layer's state.
    startup::ShellScene::setLayerFactory(GarageScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_garage
