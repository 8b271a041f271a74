/*
 * Makes the toy shop's classes reachable by name: picture sizes go into the shared size table,
 * piece classes into the type registry, and the main layer's factory into the scene shell. The
 * first two are filed under the same scene folder, which keeps the shop's names apart from equal
 * names elsewhere. It has to run before the shop's layout is built, since pieces are created from
 * type names.
 */
#include "locations/korvel_mall/app/toyshop/ToyshopTypes.h"

#include <string_view>

#include "common/objects/generic/GenericItem.h"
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
#include "locations/korvel_mall/app/toyshop/node/S_swing.h"
#include "locations/korvel_mall/app/toyshop/node/S_carriage.h"
#include "locations/korvel_mall/app/toyshop/node/S_train.h"
#include "locations/korvel_mall/app/toyshop/node/S_horse.h"
#include "locations/korvel_mall/app/toyshop/node/D_ballon.h"
#include "locations/korvel_mall/app/toyshop/node/D_toy.h"
#include "locations/korvel_mall/app/toyshop/node/S_chime.h"
#include "locations/korvel_mall/app/toyshop/node/S_dinosaurdoll.h"
#include "locations/korvel_mall/app/toyshop/node/S_inflater.h"
#include "locations/korvel_mall/app/toyshop/node/S_rockingcar.h"
#include "locations/korvel_mall/app/toyshop/node/S_trainhole.h"
#include "locations/korvel_mall/app/toyshop/scene/ToyshopScene.h"
#include "startup/ShellScene.h"

// Declared at global scope on purpose: inside the namespace it would name a different function and
// the link would fail.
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
    // The main layer's loadFigurePopup makes a record with this very name and casts the built node
    // to D_figure. With an unrelated class here the cast would give null, and the steps that hide
    // the new doll and show it later would be skipped.
    r.add<D_figure>(kSceneFolder, "D_figure");
    r.add<S_box>(kSceneFolder, "S_box");
    r.add<S_cashier>(kSceneFolder, "S_cashier");
    r.add<S_packingpaper>(kSceneFolder, "S_packingpaper");
    r.add<S_oceanUnder>(kSceneFolder, "S_oceanUnder");
    r.add<S_slide>(kSceneFolder, "S_slide");
    r.add<S_swing>(kSceneFolder, "S_swing");
    r.add<S_train>(kSceneFolder, "S_train");
    r.add<S_carriage>(kSceneFolder, "S_carriage");
    r.add<S_trainhole>(kSceneFolder, "S_trainhole");
    r.add<S_horse>(kSceneFolder, "S_horse");
    r.add<S_rockingcar>(kSceneFolder, "S_rockingcar");
    r.add<S_dinosaurdoll>(kSceneFolder, "S_dinosaurdoll");
    r.add<S_chime>(kSceneFolder, "S_chime");
    r.add<S_inflater>(kSceneFolder, "S_inflater");
    r.add<D_toy>(kSceneFolder, "D_toy");
    r.add<D_ballon>(kSceneFolder, "D_ballon");
    // The ball has no class of its own; the generic item serves under its name.
    r.add<common::GenericItem>(kSceneFolder, "D_ball");
    // Main is this namespace's class, not the supermarket's of the same name. The factory makes a
    // new layer at each call.
    startup::ShellScene::setLayerFactory(ToyshopScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mall::toyshop
