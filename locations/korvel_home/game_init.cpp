/*
 * Joins the home package to the host in two stages. registerPackage only hands over a bootstrap
 * pointer, a scene class and factories; game_init does its work later, when it is called through
 * that pointer.
 */
#include "locations/korvel_home/game_init.h"

#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/scene/HomeScene.h"
#include "locations/korvel_home/com/DataConfigHome.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_home {

void game_init() {
    startup::PackageBootstrap::run(&DataConfigHome::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<HomeScene>(HomeScene::kName, kPackage, kSceneFolder);
    registerHomeTypes();
    // The lambda makes a new Main at each call, so no layer state passes through the factory.
    startup::ShellScene::setLayerFactory(HomeScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_home
