/*
 * Binds type names to C++ classes in the shared registry, under the nursery's scene folder, so
 * that a record naming a type is built as the class with its behaviour. It runs after the host
 * pieces are registered, and an entry made here replaces a host entry of the same name. Each
 * string equals its class name, and records and type checks elsewhere spell the same strings, so
 * the two must change together.
 */
#include "common/bases/S_tap.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_nursery/app/nursery/NurseryTypes.h"
#include "locations/korvel_nursery/app/nursery/node/D_ballonRope.h"
#include "locations/korvel_nursery/app/nursery/node/D_bathsalt.h"
#include "locations/korvel_nursery/app/nursery/node/D_disinfect.h"
#include "common/objects/S_normal.h"
#include "locations/korvel_nursery/app/nursery/node/S_balloonbase.h"
#include "locations/korvel_nursery/app/nursery/node/S_bathtub.h"
#include "locations/korvel_nursery/app/nursery/node/S_bed1.h"
#include "locations/korvel_nursery/app/nursery/node/S_bedlamp.h"
#include "locations/korvel_nursery/app/nursery/node/S_box.h"
#include "locations/korvel_nursery/app/nursery/node/S_carton.h"
#include "locations/korvel_nursery/app/nursery/node/S_disinfect.h"
#include "locations/korvel_nursery/app/nursery/node/S_disinfect_door.h"
#include "locations/korvel_nursery/app/nursery/node/S_drawer.h"
#include "locations/korvel_nursery/app/nursery/node/S_dustbin.h"
#include "locations/korvel_nursery/app/nursery/node/S_nozzle.h"
#include "locations/korvel_nursery/app/nursery/node/S_sheep.h"
#include "locations/korvel_nursery/app/nursery/node/S_sink.h"
#include "locations/korvel_nursery/app/nursery/node/S_sound.h"
#include "locations/korvel_nursery/app/nursery/node/S_starlamp.h"
#include "locations/korvel_nursery/app/nursery/node/S_ufolamp.h"

namespace korvel_nursery {

// The nursery's own pieces and the host pieces whose behaviour its rules rely on.
void registerNurseryPieces() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_balloonbase>(kSceneFolder, "S_balloonbase");
    // The stand casts what it builds from a D_ballonRope record to this class; under a plain item
    // class the cast would fail and the new rope would be neither saved nor listed. The balloon,
    // D_ballon, stays a generic item and is found by its type name.
    r.add<D_ballonRope>(kSceneFolder, "D_ballonRope");
    r.add<S_bedlamp>(kSceneFolder, "S_bedlamp");
    r.add<S_starlamp>(kSceneFolder, "S_starlamp");
    r.add<S_ufolamp>(kSceneFolder, "S_ufolamp");
    r.add<S_sound>(kSceneFolder, "S_sound");
    r.add<S_sheep>(kSceneFolder, "S_sheep");
    r.add<S_bed1>(kSceneFolder, "S_bed1");
    // This class and S_tap come from the common code, but need an entry under this folder too.
    r.add<common::S_normal>(kSceneFolder, "S_normal");
    r.add<S_carton>(kSceneFolder, "S_carton");
    r.add<S_dustbin>(kSceneFolder, "S_dustbin");
    r.add<S_bathtub>(kSceneFolder, "S_bathtub");
    r.add<S_sink>(kSceneFolder, "S_sink");
    r.add<common::S_tap>(kSceneFolder, "S_tap");
    r.add<S_nozzle>(kSceneFolder, "S_nozzle");
    r.add<S_drawer>(kSceneFolder, "S_drawer");
    r.add<S_box>(kSceneFolder, "S_box");
    r.add<S_disinfect>(kSceneFolder, "S_disinfect");
    // D_disinfect casts its _door to this class before it resumes heating after a build.
    r.add<S_disinfect_door>(kSceneFolder, "S_disinfect_door");
    r.add<D_disinfect>(kSceneFolder, "D_disinfect");
    r.add<D_bathsalt>(kSceneFolder, "D_bathsalt");
}

}  // namespace korvel_nursery
