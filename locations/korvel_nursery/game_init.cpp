/*
 * Connects the nursery to the host in two stages: registerPackage files the bootstrap, the scene,
 * the types and the main layer, and game_init runs later, when the registry loads the package.
 */
#include "locations/korvel_nursery/game_init.h"

#include "locations/korvel_nursery/app/nursery/NurseryTypes.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/scene/NurseryScene.h"
#include "locations/korvel_nursery/com/DataConfigNursery.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_nursery {

void game_init() {
    startup::PackageBootstrap::run(&DataConfigNursery::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<NurseryScene>(NurseryScene::kName, kPackage, kSceneFolder);
    registerNurseryTypes();
    // ShellScene::createLayer searches by the scene's getName(), so this key must be the same
    // kName that the scene's constructor passes on.
    startup::ShellScene::setLayerFactory(NurseryScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_nursery
