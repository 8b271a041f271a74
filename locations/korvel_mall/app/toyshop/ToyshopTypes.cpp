#include "locations/korvel_mall/app/toyshop/ToyshopTypes.h"

#include <string_view>

#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/D_figure.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks_desk.h"
#include "locations/korvel_mall/app/toyshop/node/S_box.h"
#include "locations/korvel_mall/app/toyshop/node/S_cashier.h"
#include "locations/korvel_mall/app/toyshop/node/S_figure_desk.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "locations/korvel_mall/app/toyshop/node/S_packingpaper.h"
#include "locations/korvel_mall/app/toyshop/node/S_slide.h"
#include "locations/korvel_mall/app/toyshop/scene/ToyshopScene.h"
#include "startup/ShellScene.h"

std::string_view korvel_mall_toyshop_picture_sizes_json();

namespace korvel_mall::toyshop {

void registerToyshop() {
    engine::PictureSizeTable::instance().addRows(kSceneFolder, korvel_mall_toyshop_picture_sizes_json());
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // The door (S_door) is the mall's, in the package's scope. The toy box is registered
    // here: the hub's speaker has the same type name.
    r.add<S_blocks>(kSceneFolder, "S_blocks");
    r.add<S_blocks_desk>(kSceneFolder, "S_blocks_desk");
    r.add<S_figure_desk>(kSceneFolder, "S_figure_desk");
    r.add<D_figure>(kSceneFolder, "D_figure");
    r.add<S_box>(kSceneFolder, "S_box");
    r.add<S_cashier>(kSceneFolder, "S_cashier");
    r.add<S_packingpaper>(kSceneFolder, "S_packingpaper");
    r.add<S_oceanUnder>(kSceneFolder, "S_oceanUnder");
    r.add<S_slide>(kSceneFolder, "S_slide");
    for (const char* type : {"D_toy", "D_ball"}) r.add<common::GenericItem>(kSceneFolder, type);
    // The play corner's pieces, display-only for now.
    for (const char* type : {"S_swing", "S_train", "S_carriage", "S_trainhole", "S_horse",
                             "S_rockingcar", "S_dinosaurdoll", "S_chime", "S_inflater"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    startup::ShellScene::setLayerFactory(ToyshopScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mall::toyshop
