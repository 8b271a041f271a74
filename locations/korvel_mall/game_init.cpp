/*
 * Registers the mall with the host: the package and its bootstrap, its scenes, the node types they
 * build from, and the factories for their main layers. registerPackage only records these; the
 * data-config runs later, when game_init is called. The package name and each scene's kName act as
 * keys that join the separate registrations.
 */
#include "locations/korvel_mall/game_init.h"

#include "common/registry/SharedTypes.h"
#include "locations/korvel_mall/app/beautyroom/BeautyroomTypes.h"
#include "locations/korvel_mall/app/beautyroom/scene/BeautyroomScene.h"
#include "locations/korvel_mall/app/couture/scene/CoutureScene.h"
#include "locations/korvel_mall/app/gamingshop/GamingshopTypes.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/gamingshop/scene/GamingshopScene.h"
#include "locations/korvel_mall/app/restaurant/scene/RestaurantScene.h"
#include "locations/korvel_mall/app/select/SelectTypes.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/scene/SelectScene.h"
#include "locations/korvel_mall/app/supermarket/scene/SupermarketScene.h"
#include "locations/korvel_mall/app/toyshop/scene/ToyshopScene.h"
#include "locations/korvel_mall/com/DataConfigKorvel.h"
#include "locations/korvel_mall/com/MallTypes.h"
#include "locations/korvel_mall/app/restaurant/RestaurantTypes.h"
#include "locations/korvel_mall/app/supermarket/SupermarketTypes.h"
#include "locations/korvel_mall/app/toyshop/ToyshopTypes.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"
#include "startup/ShellScene.h"

namespace korvel_mall {

namespace {
// The same text as kMallPackage in MallTypes.h, the scope of the mall's shared types, so the two
// must change together.
constexpr const char* kPackage = "korvel_mall";
}  // namespace

void game_init() {
    // The data-config is handed over as a function, which leaves it to the bootstrap to call it
    // after setting up the new game global.
    startup::PackageBootstrap::run(&DataConfigKorvel::run);
}

void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    // The hub makes the shared picture items (D_photo, D_food2).
    common::registerSharedTypes();
    registry.addScene<SelectScene>(SelectScene::kName, kPackage, "korvel_mall/select");
    registerSelectTypes();
    // The factory is filed under the scene's kName and the layer name "main", so both must match
    // what the scene uses. Each call builds a fresh Main, so no layer state passes from one visit
    // to the next through here.
    startup::ShellScene::setLayerFactory(SelectScene::kName, "main", [] { return std::make_shared<Main>(); });
    registry.addScene<CoutureScene>(CoutureScene::kName, kPackage, "korvel_mall/couture");
    registry.addScene<SupermarketScene>(SupermarketScene::kName, kPackage, "korvel_mall/supermarket");
    registry.addScene<RestaurantScene>(RestaurantScene::kName, kPackage, "korvel_mall/restaurant");
    registry.addScene<ToyshopScene>(ToyshopScene::kName, kPackage, "korvel_mall/toyshop");
    registry.addScene<GamingshopScene>(GamingshopScene::kName, kPackage, "korvel_mall/gamingshop");
    gamingshop::registerGamingshopTypes();
    // This Main is the arcade's own class; the unqualified Main above is the hub's, and the
    // namespace is all that tells them apart.
    startup::ShellScene::setLayerFactory(GamingshopScene::kName, "main", [] { return std::make_shared<gamingshop::Main>(); });
    registry.addScene<BeautyroomScene>(BeautyroomScene::kName, kPackage, "korvel_mall/beautyroom");
    // These types are shared by the hub and the shops, so they are registered once here and not in
    // each shop's own function.
    registerMallTypes();
    restaurant::registerRestaurant();
    supermarket::registerSupermarket();
    toyshop::registerToyshop();
    beautyroom::registerBeautyroom();
}

}  // namespace korvel_mall
