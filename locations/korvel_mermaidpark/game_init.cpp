/*
 * Ties the park package to the host: registerPackage hands over the bootstrap function, the scene,
 * the park's types and the main layer's factory, and game_init runs later, at each load.
 */
#include "locations/korvel_mermaidpark/game_init.h"

#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/scene/ParkScene.h"
#include "locations/korvel_mermaidpark/com/DataConfigPark.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_mermaidpark {

void game_init() {
    startup::PackageBootstrap::run(&DataConfigPark::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<ParkScene>(ParkScene::kName, kPackage, kSceneFolder);
    registerParkTypes();
    // The factory makes a new Main per call, so no layer state passes between visits.
    startup::ShellScene::setLayerFactory(ParkScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mermaidpark
