#include "locations/korvel_mall/app/supermarket/SupermarketTypes.h"

#include <string_view>

#include "common/bases/S_baseSwingDoor.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mall/app/supermarket/layer/MainLayer.h"
#include "locations/korvel_mall/app/supermarket/node/S_balance.h"
#include "locations/korvel_mall/app/supermarket/node/S_balance_part.h"
#include "locations/korvel_mall/app/supermarket/node/S_register.h"
#include "locations/korvel_mall/app/supermarket/scene/SupermarketScene.h"
#include "startup/ShellScene.h"

std::string_view korvel_mall_supermarket_picture_sizes_json();

namespace korvel_mall::supermarket {

void registerSupermarket() {
    engine::PictureSizeTable::instance().addRows(kSceneFolder, korvel_mall_supermarket_picture_sizes_json());
    // The door (S_door) is the mall's, in the package's scope.
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_balance>(kSceneFolder, "S_balance");
    r.add<S_balance_part>(kSceneFolder, "S_balance_part");
    r.add<S_register>(kSceneFolder, "S_register");
    using common::HostPieceTraits;
    // The shop's other pieces, each as what it is.
    const std::vector<double> shelves = {20, 110, 200};
    common::registerHostPieces(
        kSceneFolder,
        {
            // The shelf cabinets and the cold cabinets: goods go on the shelf floor below
            // where they are let go; the counters and the scales' table take them on top.
            {"S_commodityark", HostPieceTraits::shelved(shelves)},
            {"S_giftark", HostPieceTraits::shelved(shelves)},
            {"S_snackcupboard", HostPieceTraits::shelved(shelves)},
            {"S_snackcupboard1", HostPieceTraits::shelved(shelves)},
            {"S_fruitcabinet", HostPieceTraits::shelved(shelves)},
            {"S_delicabinet", HostPieceTraits::shelved(shelves)},
            {"S_frig", HostPieceTraits::shelved(shelves)},
            {"S_freezer", HostPieceTraits::shelved(shelves)},
            {"S_producecounter", HostPieceTraits::surface()},
            {"S_balanceark", HostPieceTraits::surface()},
            // The checkout beeps as it takes goods (the till rings them up on the way).
            {"S_cashier", HostPieceTraits::counter(S_register::kRingSound)},
            // The cold cabinets' glass doors, with the refrigerator's door sounds; shut,
            // they keep the goods behind them.
            {"S_frigdoor", HostPieceTraits::door(kColdDoorOpen, kColdDoorClose)},
            {"S_freezerdoor", HostPieceTraits::door(kColdDoorOpen, kColdDoorClose)},
            {"S_lamp", HostPieceTraits::lamp()},
            {"S_dustbin", HostPieceTraits::bin()},
            // Display only: signs, the mat, the exit gate and the barrier posts, the bag of
            // ice at the bottom of the freezer.
            {"S_brand", HostPieceTraits::display()},
            {"S_poster", HostPieceTraits::display()},
            {"S_carpet", HostPieceTraits::display()},
            {"S_exit", HostPieceTraits::display()},
            {"S_guard", HostPieceTraits::display()},
            {"S_obstacle", HostPieceTraits::display()},
            {"S_freezerbag", HostPieceTraits::display()},
        });
    // The goods on the shelves (foods and cups are the mall's).
    for (const char* type : {"D_foodFruit", "D_drinks", "D_normalgoods"}) r.add<common::GenericItem>(kSceneFolder, type);
    startup::ShellScene::setLayerFactory(SupermarketScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mall::supermarket
