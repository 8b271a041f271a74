/*
 * Ties the type names of the garage's layout to the C++ classes that stand for them, and hands
 * over the garage's picture sizes. The shared sizes and types go in first, then the garage's own
 * entries, each filed under the scene folder and a name string. Several names may lead to one
 * class, as the two loops show. A new class needs its header included here and an add line below;
 * the compiler does not compare the string with the class, so a misspelt name still builds.
 */
#include "locations/korvel_garage/app/garage/GarageTypes.h"

#include <string_view>

#include "common/objects/generic/D_clothes.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/HostPieces.h"
#include "common/registry/SharedPictureSizes.h"
#include "common/registry/SharedTypes.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_garage/app/garage/node/D_bubbleEmptyNode.h"
#include "locations/korvel_garage/app/garage/node/D_nail.h"
#include "locations/korvel_garage/app/garage/node/D_skate.h"
#include "locations/korvel_garage/app/garage/node/D_star.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_crane.h"
#include "locations/korvel_garage/app/garage/node/S_crane_console.h"
#include "locations/korvel_garage/app/garage/node/S_door.h"
#include "locations/korvel_garage/app/garage/node/S_equip_library.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"
#include "locations/korvel_garage/app/garage/node/S_freezer.h"
#include "locations/korvel_garage/app/garage/node/S_freezerdoor.h"
#include "locations/korvel_garage/app/garage/node/S_holeWall.h"
#include "locations/korvel_garage/app/garage/node/S_paint_stand.h"
#include "locations/korvel_garage/app/garage/node/S_projectionl_cabinet.h"
#include "locations/korvel_garage/app/garage/node/S_sjyc.h"
#include "locations/korvel_garage/app/garage/node/S_skate_shelf.h"
#include "locations/korvel_garage/app/garage/node/S_tire_cabinet.h"
#include "locations/korvel_garage/app/garage/node/S_wash_area.h"
#include "locations/korvel_garage/app/garage/node/S_wash_area_ground.h"
#include "locations/korvel_garage/app/garage/node/S_wash_car_brush.h"
#include "locations/korvel_garage/app/garage/node/S_wash_gun.h"
#include "locations/korvel_garage/app/garage/node/S_wash_shower.h"
#include "locations/korvel_garage/app/garage/node/S_wash_workstation.h"
#include "locations/korvel_garage/app/garage/node/S_light.h"
#include "locations/korvel_garage/app/garage/node/S_monitor.h"
#include "locations/korvel_garage/app/garage/node/S_normal.h"
#include "locations/korvel_garage/app/garage/node/S_normal2.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_gun.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_machine.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "locations/korvel_garage/app/garage/node/S_park_garagebtn.h"
#include "locations/korvel_garage/app/garage/node/S_rubbish_box.h"
#include "locations/korvel_garage/app/garage/node/S_rubbish_pipe.h"
#include "locations/korvel_garage/app/garage/node/S_light_tube.h"
#include "locations/korvel_garage/app/garage/node/S_spotlight.h"
#include "locations/korvel_garage/app/garage/node/S_switch.h"

// This declaration has to stand outside korvel_garage. Inside, it would name a different function,
// korvel_garage::korvel_garage_picture_sizes_json, and the link would fail.
std::string_view korvel_garage_picture_sizes_json();

namespace korvel_garage {

// Everything here goes into registries shared by the whole program, so nothing is returned. It has
// to run before the garage's layout is built, since the layout's type names are resolved through
// these entries.
void registerGarageTypes() {
    common::registerSharedPictureSizes();
    // Sizes are filed under the package name, "korvel_garage", while the types below use the scene
    // folder, "korvel_garage/garage"; the two keys are not interchangeable.
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_garage_picture_sizes_json());
    common::registerSharedTypes();
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // The chair by the wall seats one character, and holds a thing on its seat while
    // nobody sits there.
    common::registerHostPieces(kSceneFolder, {{"S_chair", common::HostPieceTraits::seat(1)}});
    // These thirteen names share one class, so no subclass is needed for them. The names are keys:
    // a spelling changed here, D_dticker included, must change in the layout records that use it
    // too.
    for (const char* type : {"D_iron_hammer", "D_wrench", "D_screwdriver", "D_flexible_rule", "D_nail_box",
                             "D_projection", "D_dticker", "D_painting", "D_glasses", "D_aerocraft", "D_drinks",
                             "D_oilFiller", "D_vehicle_tyre"})
        r.add<common::GenericItem>(kSceneFolder, type);
    // From here down to the last loop, each string repeats its class's name letter for letter. If
    // a class is renamed, its string has to stay as the layout has it.
    r.add<D_nail>(kSceneFolder, "D_nail");
    r.add<D_star>(kSceneFolder, "D_star");
    // The class comes from common, not from the garage's node folder, but it is filed under the
    // garage's scene folder like its neighbours.
    r.add<common::D_clothes>(kSceneFolder, "D_clothes");
    r.add<D_skate>(kSceneFolder, "D_skate");
    r.add<D_bubbleEmptyNode>(kSceneFolder, "D_bubbleEmptyNode");
    r.add<S_normal>(kSceneFolder, "S_normal");
    r.add<S_crane>(kSceneFolder, "S_crane");
    r.add<S_crane_console>(kSceneFolder, "S_crane_console");
    r.add<S_sjyc>(kSceneFolder, "S_sjyc");
    // Each piece of the wash area has its own entry, because an add covers just the one name it is
    // given.
    r.add<S_wash_area>(kSceneFolder, "S_wash_area");
    r.add<S_wash_area_ground>(kSceneFolder, "S_wash_area_ground");
    r.add<S_wash_shower>(kSceneFolder, "S_wash_shower");
    r.add<S_wash_workstation>(kSceneFolder, "S_wash_workstation");
    r.add<S_wash_gun>(kSceneFolder, "S_wash_gun");
    r.add<S_wash_car_brush>(kSceneFolder, "S_wash_car_brush");
    // S_normal2 is a class with its own header, not a second name for S_normal, so the two entries
    // cannot be merged.
    r.add<S_normal2>(kSceneFolder, "S_normal2");
    r.add<S_park_garage>(kSceneFolder, "S_park_garage");
    r.add<S_park_garagebtn>(kSceneFolder, "S_park_garagebtn");
    r.add<S_oiling_machine>(kSceneFolder, "S_oiling_machine");
    r.add<S_oiling_gun>(kSceneFolder, "S_oiling_gun");
    r.add<S_light>(kSceneFolder, "S_light");
    r.add<S_light_tube>(kSceneFolder, "S_light_tube");
    r.add<S_spotlight>(kSceneFolder, "S_spotlight");
    r.add<S_switch>(kSceneFolder, "S_switch");
    r.add<S_door>(kSceneFolder, "S_door");
    r.add<S_rubbish_pipe>(kSceneFolder, "S_rubbish_pipe");
    r.add<S_rubbish_box>(kSceneFolder, "S_rubbish_box");
    r.add<S_monitor>(kSceneFolder, "S_monitor");
    r.add<S_equip_library>(kSceneFolder, "S_equip_library");
    r.add<S_library_door>(kSceneFolder, "S_library_door");
    r.add<S_freezer>(kSceneFolder, "S_freezer");
    r.add<S_freezerdoor>(kSceneFolder, "S_freezerdoor");
    r.add<S_holeWall>(kSceneFolder, "S_holeWall");
    r.add<S_paint_stand>(kSceneFolder, "S_paint_stand");
    r.add<S_projectionl_cabinet>(kSceneFolder, "S_projectionl_cabinet");
    r.add<S_skate_shelf>(kSceneFolder, "S_skate_shelf");
    r.add<S_tire_cabinet>(kSceneFolder, "S_tire_cabinet");
    // Six vehicle names build the same D_vehicle, so the registered name, not the C++ type, tells
    // them apart. D_vehicle_tyre shares the prefix but is a GenericItem from the first loop. A
    // further vehicle of this class only needs its name added to the list. The names are string
    // literals and last for the whole run.
    for (const char* type : {"D_vehicle_karting", "D_vehicle_excavator", "D_vehicle_moto", "D_vehicle_truck",
                             "D_vehicle_suvs", "D_vehicle_sportscar"})
        r.add<D_vehicle>(kSceneFolder, type);
}

}  // namespace korvel_garage
