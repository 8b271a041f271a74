#include "locations/korvel_diyroom/app/diyroom/DiyroomTypes.h"

#include "common/objects/generic/D_clothes.h"
#include "common/registry/SharedTypes.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_diyroom/app/diyroom/node/D_filterScreen.h"
#include "locations/korvel_diyroom/app/diyroom/node/D_food.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bathtub.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bean_grinder.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bed.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_cabinet_door.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_cupboard.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_doorcabinet.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_drawer.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_dryer.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_dryer_button.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_dryer_door.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_drawercabinet.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_dustbin.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_hanger.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_hanging_machine.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_injector.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_oven.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_oven_door.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_platform.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator_door.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_sink.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_stool.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_table.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tap.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_texture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tissue_box.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tv.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_wallthing.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_washer.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_washer_button.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_washer_door.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_washstand.h"

// Declared outside the namespace because the function lives at global scope; inside korvel_diyroom
// the declaration would name a different function and the link would fail.
std::string_view korvel_diyroom_picture_sizes_json();

namespace korvel_diyroom {

void registerDiyroomTypes() {
    // The pictures are sized before any piece shows one.
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_diyroom_picture_sizes_json());
    common::registerSharedTypes();
    registerDiyroomStandIns();
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // The string is what a layout record carries as its "node", so it is part of the data format:
    // renaming a class must leave the string as it is, or the records that use it no longer find
    // their type.
    r.add<S_texture>(kSceneFolder, "S_texture");
    r.add<S_wallthing>(kSceneFolder, "S_wallthing");
    r.add<S_hanger>(kSceneFolder, "S_hanger");
    r.add<S_bed>(kSceneFolder, "S_bed");
    r.add<S_stool>(kSceneFolder, "S_stool");
    r.add<S_tissue_box>(kSceneFolder, "S_tissue_box");
    r.add<S_platform>(kSceneFolder, "S_platform");
    r.add<S_bathtub>(kSceneFolder, "S_bathtub");
    r.add<S_sink>(kSceneFolder, "S_sink");
    r.add<S_tap>(kSceneFolder, "S_tap");
    r.add<S_cabinet_door>(kSceneFolder, "S_cabinet_door");
    r.add<S_drawer>(kSceneFolder, "S_drawer");
    r.add<S_cupboard>(kSceneFolder, "S_cupboard");
    r.add<S_washstand>(kSceneFolder, "S_washstand");
    r.add<S_drawercabinet>(kSceneFolder, "S_drawercabinet");
    r.add<S_doorcabinet>(kSceneFolder, "S_doorcabinet");
    r.add<S_dustbin>(kSceneFolder, "S_dustbin");
    r.add<S_oven>(kSceneFolder, "S_oven");
    r.add<S_oven_door>(kSceneFolder, "S_oven_door");
    r.add<S_injector>(kSceneFolder, "S_injector");
    r.add<D_food>(kSceneFolder, "D_food");
    r.add<S_refrigerator>(kSceneFolder, "S_refrigerator");
    r.add<S_refrigerator_door>(kSceneFolder, "S_refrigerator_door");
    r.add<S_bean_grinder>(kSceneFolder, "S_bean_grinder");
    r.add<D_filterScreen>(kSceneFolder, "D_filterScreen");
    // The one class here that comes from the common objects. Adding it under this room's scope
    // lets the room's data name it like a piece of its own.
    r.add<common::D_clothes>(kSceneFolder, "D_clothes");
    r.add<S_hanging_machine>(kSceneFolder, "S_hanging_machine");
    r.add<S_table>(kSceneFolder, "S_table");
    r.add<S_tv>(kSceneFolder, "S_tv");
    r.add<S_dryer>(kSceneFolder, "S_dryer");
    r.add<S_dryer_door>(kSceneFolder, "S_dryer_door");
    r.add<S_dryer_button>(kSceneFolder, "S_dryer_button");
    // Body, door and button are separate classes with separate names, as for the dryer above. A
    // new part of such a machine needs its own add here and its own include at the top.
    r.add<S_washer>(kSceneFolder, "S_washer");
    r.add<S_washer_door>(kSceneFolder, "S_washer_door");
    r.add<S_washer_button>(kSceneFolder, "S_washer_button");
}

}  // namespace korvel_diyroom
