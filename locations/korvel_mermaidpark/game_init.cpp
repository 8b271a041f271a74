#include "locations/korvel_mermaidpark/game_init.h"

#include "locations/korvel_mermaidpark/app/park/scene/ParkScene.h"
#include "locations/korvel_mermaidpark/com/DataConfigPark.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_mermaidpark {

namespace {
constexpr const char* kPackage = "korvel_mermaidpark";
}  // namespace

void game_init() {
    startup::PackageBootstrap::run(&DataConfigPark::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<ParkScene>(ParkScene::kName, kPackage, "korvel_mermaidpark/park");
}

}  // namespace korvel_mermaidpark
