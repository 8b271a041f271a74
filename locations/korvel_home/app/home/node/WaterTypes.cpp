#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/node/S_bathroom_sink.h"
#include "locations/korvel_home/app/home/node/S_bathswitch.h"
#include "locations/korvel_home/app/home/node/S_bathtub.h"
#include "locations/korvel_home/app/home/node/S_carpet.h"
#include "locations/korvel_home/app/home/node/S_carton.h"
#include "locations/korvel_home/app/home/node/S_road_light.h"
#include "locations/korvel_home/app/home/node/S_sink.h"
#include "common/bases/S_tap.h"
#include "locations/korvel_home/app/home/node/S_tap2.h"

namespace korvel_home {

// The water of the home and the bathroom's fittings: the kitchen sink and its tap, the
// washbasin and its tap, the bathtub with its spout and knobs, the tissue box, the
// ceiling lamps and the carpet.
void registerWaterTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_sink>(kSceneFolder, "S_sink");
    r.add<common::S_tap>(kSceneFolder, "S_tap");
    r.add<S_bathroom_sink>(kSceneFolder, "S_bathroom_sink");
    r.add<S_tap2>(kSceneFolder, "S_tap2");
    r.add<S_bathtub>(kSceneFolder, "S_bathtub");
    r.add<S_bathswitch>(kSceneFolder, "S_bathswitch");
    r.add<S_carton>(kSceneFolder, "S_carton");
    r.add<S_road_light>(kSceneFolder, "S_ceiling_light");
    r.add<S_carpet>(kSceneFolder, "S_carpet");
}

}  // namespace korvel_home
