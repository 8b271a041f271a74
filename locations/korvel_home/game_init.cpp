#include "locations/korvel_home/game_init.h"

#include "locations/korvel_home/app/home/scene/HomeScene.h"
#include "locations/korvel_home/com/DataConfigHome.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_home {

namespace {
constexpr const char* kPackage = "korvel_home";
}  // namespace

void game_init() {
    startup::PackageBootstrap::run(&DataConfigHome::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<HomeScene>(HomeScene::kName, kPackage, "korvel_home/home");
}

}  // namespace korvel_home
