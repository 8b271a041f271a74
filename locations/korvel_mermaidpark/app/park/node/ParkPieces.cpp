#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"
#include "locations/korvel_mermaidpark/app/park/node/S_Roadblocks.h"
#include "locations/korvel_mermaidpark/app/park/node/S_dustbin.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_rabbit.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_tree.h"
#include "locations/korvel_mermaidpark/app/park/node/S_grass1.h"
#include "locations/korvel_mermaidpark/app/park/node/S_moon.h"
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platform.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "locations/korvel_mermaidpark/app/park/node/S_streetlight.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sun.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tent.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tyre.h"

namespace korvel_mermaidpark {

// The park's own pieces.
void registerParkPieces() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_grass1>(kSceneFolder, "S_grass1");
    r.add<S_sun>(kSceneFolder, "S_sun");
    r.add<S_moon>(kSceneFolder, "S_moon");
    r.add<S_streetlight>(kSceneFolder, "S_streetlight");
    r.add<S_easter_rabbit>(kSceneFolder, "S_easter_rabbit");
    r.add<S_easter_tree>(kSceneFolder, "S_easter_tree");
    r.add<D_easterEgg>(kSceneFolder, "D_easterEgg");
    r.add<S_tent>(kSceneFolder, "S_tent");
    r.add<S_Roadblocks>(kSceneFolder, "S_Roadblocks");
    r.add<S_tyre>(kSceneFolder, "S_tyre");
    r.add<S_dustbin>(kSceneFolder, "S_dustbin");
    r.add<S_radio>(kSceneFolder, "S_radio");
    r.add<S_platform>(kSceneFolder, "S_platform");
    r.add<S_stage>(kSceneFolder, "S_stage");
}

}  // namespace korvel_mermaidpark
