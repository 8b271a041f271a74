/*
 * Splits the package's setup in two: registerPackage announces the package, its scene and its
 * types, and passes on game_init as the callback that later does the work of each load.
 */
#include "locations/korvel_diyroom/game_init.h"

#include "common/tool/Placement.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_diyroom/app/diyroom/DiyroomTypes.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "locations/korvel_diyroom/app/diyroom/scene/DiyroomScene.h"
#include "locations/korvel_diyroom/com/DataConfigDiyroom.h"
#include "startup/PackageBootstrap.h"
#include "startup/PackageRegistry.h"

namespace korvel_diyroom {

void game_init() {
    startup::PackageBootstrap::run(&DataConfigDiyroom::run);
    common::ZimoTool::instance().installPlacement(common::Placement::placeNode, common::Placement::placeNodeToFloor);
}

// The scene and its layer factory are both keyed by DiyroomScene::kName, so the two must keep
// using the same name. The factory makes a new Main at each call.
void registerPackage() {
    startup::PackageRegistry& registry = startup::PackageRegistry::instance();
    registry.addPackage(kPackage, &game_init);
    registry.addScene<DiyroomScene>(DiyroomScene::kName, kPackage, kSceneFolder);
    registerDiyroomTypes();
    startup::ShellScene::setLayerFactory(DiyroomScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_diyroom
