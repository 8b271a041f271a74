#include "locations/korvel_garage/app/garage/GarageTypes.h"

#include <string_view>

#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/SharedPictureSizes.h"
#include "common/registry/SharedTypes.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_garage/app/garage/node/D_skate.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_door.h"
#include "locations/korvel_garage/app/garage/node/S_freezer.h"
#include "locations/korvel_garage/app/garage/node/S_freezerdoor.h"
#include "locations/korvel_garage/app/garage/node/S_holeWall.h"
#include "locations/korvel_garage/app/garage/node/S_paint_stand.h"
#include "locations/korvel_garage/app/garage/node/S_projectionl_cabinet.h"
#include "locations/korvel_garage/app/garage/node/S_skate_shelf.h"
#include "locations/korvel_garage/app/garage/node/S_tire_cabinet.h"
#include "locations/korvel_garage/app/garage/node/S_light.h"
#include "locations/korvel_garage/app/garage/node/S_light_tube.h"
#include "locations/korvel_garage/app/garage/node/S_spotlight.h"
#include "locations/korvel_garage/app/garage/node/S_switch.h"

std::string_view korvel_garage_picture_sizes_json();

namespace korvel_garage {

void registerGarageTypes() {
    common::registerSharedPictureSizes();
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_garage_picture_sizes_json());
    common::registerSharedTypes();
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // The machines and zones that their own work replaces; until then they stand, show
    // their picture and hold their children.
    for (const char* type :
         {"S_rubbish_pipe", "S_rubbish_box", "S_normal", "S_normal2", "S_crane", "S_crane_console", "S_sjyc",
          "S_park_garage", "S_park_garagebtn", "S_oiling_machine", "S_oiling_gun", "S_wash_area",
          "S_wash_area_ground", "S_wash_shower", "S_wash_workstation", "S_wash_gun", "S_wash_car_brush",
          "S_monitor", "S_equip_library", "S_library_door", "S_chair"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    for (const char* type : {"D_iron_hammer", "D_wrench", "D_screwdriver", "D_flexible_rule", "D_nail_box", "D_nail",
                             "D_projection", "D_dticker", "D_painting", "D_clothes", "D_glasses", "D_aerocraft",
                             "D_star", "D_drinks", "D_oilFiller", "D_vehicle_tyre", "D_bubbleEmptyNode"})
        r.add<common::GenericItem>(kSceneFolder, type);
    r.add<D_skate>(kSceneFolder, "D_skate");
    r.add<S_light>(kSceneFolder, "S_light");
    r.add<S_light_tube>(kSceneFolder, "S_light_tube");
    r.add<S_spotlight>(kSceneFolder, "S_spotlight");
    r.add<S_switch>(kSceneFolder, "S_switch");
    r.add<S_door>(kSceneFolder, "S_door");
    r.add<S_freezer>(kSceneFolder, "S_freezer");
    r.add<S_freezerdoor>(kSceneFolder, "S_freezerdoor");
    r.add<S_holeWall>(kSceneFolder, "S_holeWall");
    r.add<S_paint_stand>(kSceneFolder, "S_paint_stand");
    r.add<S_projectionl_cabinet>(kSceneFolder, "S_projectionl_cabinet");
    r.add<S_skate_shelf>(kSceneFolder, "S_skate_shelf");
    r.add<S_tire_cabinet>(kSceneFolder, "S_tire_cabinet");
    for (const char* type : {"D_vehicle_karting", "D_vehicle_excavator", "D_vehicle_moto", "D_vehicle_truck",
                             "D_vehicle_suvs", "D_vehicle_sportscar"})
        r.add<D_vehicle>(kSceneFolder, type);
}

}  // namespace korvel_garage
