#include "locations/korvel_mall/app/supermarket/SupermarketTypes.h"

#include <string_view>

#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mall/app/supermarket/layer/MainLayer.h"
#include "locations/korvel_mall/app/supermarket/scene/SupermarketScene.h"
#include "startup/ShellScene.h"

std::string_view korvel_mall_supermarket_picture_sizes_json();

namespace korvel_mall::supermarket {

void registerSupermarket() {
    engine::PictureSizeTable::instance().addRows(kSceneFolder, korvel_mall_supermarket_picture_sizes_json());
    // The door (S_door) is the mall's, in the package's scope; the other 25 node types
    // of the layout are display-only stand-ins.
    common::TypeRegistry& r = common::TypeRegistry::instance();
    for (const char* type :
         {"S_balance", "S_balance_part", "S_balanceark", "S_brand", "S_carpet", "S_cashier", "S_commodityark",
          "S_delicabinet", "S_dustbin", "S_exit", "S_freezer", "S_freezerbag", "S_freezerdoor", "S_frig", "S_frigdoor",
          "S_fruitcabinet", "S_giftark", "S_guard", "S_lamp", "S_obstacle", "S_poster", "S_producecounter",
          "S_register", "S_snackcupboard", "S_snackcupboard1"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    startup::ShellScene::setLayerFactory(SupermarketScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mall::supermarket
