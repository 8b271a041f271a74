/*
 * Fills the type registry with the park's own pieces, pairing each class with a type name under
 * the park's scene folder. Nothing is built here; the calls only tell the registry which class
 * belongs to which name. registerHostStandIns adds further names under the same folder, and the
 * two lists share none. A new piece needs its header included above and a line of its own below.
 */
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"
#include "locations/korvel_mermaidpark/app/park/node/D_blind_box.h"
#include "locations/korvel_mermaidpark/app/park/node/S_carton.h"
#include "locations/korvel_mermaidpark/app/park/node/S_closestool.h"
#include "locations/korvel_mermaidpark/app/park/node/S_parterre.h"
#include "locations/korvel_mermaidpark/app/park/node/S_soil.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sprayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_door.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_light.h"
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"
#include "locations/korvel_mermaidpark/app/park/node/D_honeybee.h"
#include "locations/korvel_mermaidpark/app/park/node/D_mermaid.h"
#include "locations/korvel_mermaidpark/app/park/node/S_Roadblocks.h"
#include "locations/korvel_mermaidpark/app/park/node/S_blind_box_machine.h"
#include "locations/korvel_mermaidpark/app/park/node/S_caideng.h"
#include "locations/korvel_mermaidpark/app/park/node/S_chair.h"
#include "locations/korvel_mermaidpark/app/park/node/S_chair_area.h"
#include "locations/korvel_mermaidpark/app/park/node/S_coloured_lamp.h"
#include "locations/korvel_mermaidpark/app/park/node/S_dustbin.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_rabbit.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_tree.h"
#include "locations/korvel_mermaidpark/app/park/node/S_fireworks.h"
#include "locations/korvel_mermaidpark/app/park/node/S_grass1.h"
#include "locations/korvel_mermaidpark/app/park/node/S_hive.h"
#include "locations/korvel_mermaidpark/app/park/node/S_ladder.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone_place.h"
#include "locations/korvel_mermaidpark/app/park/node/S_moon.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platforms.h"
#include "locations/korvel_mermaidpark/app/park/node/S_rabbit_normal.h"
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platform.h"
#include "locations/korvel_mermaidpark/app/park/node/S_spotlight.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stone.h"
#include "locations/korvel_mermaidpark/app/park/node/S_streetlight.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sun.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tent.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tyre.h"

namespace korvel_mermaidpark {

// The park's own pieces.
void registerParkPieces() {
    // Taken by reference: the entries have to land in the one shared registry, the same one
    // registerHostStandIns fills, and not in a copy.
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // Throughout the list the string repeats the class name exactly. The compiler can't check the
    // pair, so a misspelt string still builds and leaves the class registered under the wrong
    // name.
    r.add<S_grass1>(kSceneFolder, "S_grass1");
    r.add<S_sun>(kSceneFolder, "S_sun");
    r.add<S_moon>(kSceneFolder, "S_moon");
    r.add<S_streetlight>(kSceneFolder, "S_streetlight");
    r.add<S_easter_rabbit>(kSceneFolder, "S_easter_rabbit");
    r.add<S_easter_tree>(kSceneFolder, "S_easter_tree");
    // The same string as the egg's TAG(). The egg works with S_easter_rabbit, added above, by
    // handing itself to that rabbit's swapGift, so the two types belong together.
    r.add<D_easterEgg>(kSceneFolder, "D_easterEgg");
    r.add<S_tent>(kSceneFolder, "S_tent");
    r.add<S_Roadblocks>(kSceneFolder, "S_Roadblocks");
    r.add<S_tyre>(kSceneFolder, "S_tyre");
    r.add<S_dustbin>(kSceneFolder, "S_dustbin");
    r.add<S_radio>(kSceneFolder, "S_radio");
    // Not to be confused with S_platforms further down: the names differ by one letter but belong
    // to two classes, each with its own header and entry.
    r.add<S_platform>(kSceneFolder, "S_platform");
    r.add<S_stage>(kSceneFolder, "S_stage");
    r.add<S_rabbit_normal>(kSceneFolder, "S_rabbit_normal");
    r.add<S_microphone>(kSceneFolder, "S_microphone");
    r.add<S_microphone_place>(kSceneFolder, "S_microphone_place");
    r.add<S_spotlight>(kSceneFolder, "S_spotlight");
    r.add<S_caideng>(kSceneFolder, "S_caideng");
    r.add<S_coloured_lamp>(kSceneFolder, "S_coloured_lamp");
    r.add<S_fireworks>(kSceneFolder, "S_fireworks");
    r.add<S_blind_box_machine>(kSceneFolder, "S_blind_box_machine");
    // Box records may carry tag, id, isEgg, eggTag and size; the ctor brings the numbers for
    // variant, style and egg into range, so nothing has to be checked at registration.
    r.add<D_blind_box>(kSceneFolder, "D_blind_box");
    r.add<S_stone>(kSceneFolder, "S_stone");
    r.add<S_platforms>(kSceneFolder, "S_platforms");
    // The mermaid looks for a built pond in her initData, not here, so this entry's place in the
    // list has no bearing on whether she starts as stone.
    r.add<D_mermaid>(kSceneFolder, "D_mermaid");
    r.add<S_chair>(kSceneFolder, "S_chair");
    r.add<S_chair_area>(kSceneFolder, "S_chair_area");
    r.add<S_ladder>(kSceneFolder, "S_ladder");
    r.add<S_hive>(kSceneFolder, "S_hive");
    // The bee is its own class and not a plain GenericItem because it adds a name, a flying flag
    // and stopFlyAni.
    r.add<D_honeybee>(kSceneFolder, "D_honeybee");
    r.add<S_parterre>(kSceneFolder, "S_parterre");
    r.add<S_soil>(kSceneFolder, "S_soil");
    r.add<S_sprayer>(kSceneFolder, "S_sprayer");
    r.add<S_toilet>(kSceneFolder, "S_toilet");
    // The door and the light are types of their own beside S_toilet, so each is found by its own
    // name.
    r.add<S_toilet_door>(kSceneFolder, "S_toilet_door");
    r.add<S_toilet_light>(kSceneFolder, "S_toilet_light");
    r.add<S_closestool>(kSceneFolder, "S_closestool");
    r.add<S_carton>(kSceneFolder, "S_carton");
}

}  // namespace korvel_mermaidpark
