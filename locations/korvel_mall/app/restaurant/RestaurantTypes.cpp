/*
 * Ties the type names of the restaurant to the code that makes the objects, all under
 * kSceneFolder, and adds the picture sizes and the scene's main layer. It has to run before
 * anything looks these names up.
 */
#include "locations/korvel_mall/app/restaurant/RestaurantTypes.h"

#include <string_view>

#include "common/bases/S_tap.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "locations/korvel_mall/app/restaurant/node/S_blackboard.h"
#include "locations/korvel_mall/app/restaurant/node/S_instrument.h"
#include "locations/korvel_mall/app/restaurant/node/S_microphone.h"
#include "locations/korvel_mall/app/restaurant/node/S_microphone_place.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven_door.h"
#include "locations/korvel_mall/app/restaurant/node/S_sink.h"
#include "locations/korvel_mall/app/restaurant/node/S_stage.h"
#include "locations/korvel_mall/app/restaurant/scene/RestaurantScene.h"
#include "startup/ShellScene.h"

// Declared outside the namespace on purpose: inside korvel_mall::restaurant the same line would
// declare a different function and the link would fail to find it.
std::string_view korvel_mall_restaurant_picture_sizes_json();

namespace korvel_mall::restaurant {

void registerRestaurant() {
    engine::PictureSizeTable::instance().addRows(kSceneFolder, korvel_mall_restaurant_picture_sizes_json());
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_stage>(kSceneFolder, "S_stage");
    r.add<S_microphone>(kSceneFolder, "S_microphone");
    r.add<S_microphone_place>(kSceneFolder, "S_microphone_place");
    // The dining room's tables hold plates and cups on their tops; a chair seats one.
    using common::HostPieceTraits;
    // These two names need no class of their own; the traits given here describe how they hold
    // things.
    common::registerHostPieces(kSceneFolder, {{"S_desk", HostPieceTraits::surface()},
                                              {"S_chair", HostPieceTraits::seat(1, 0.4)}});
    // Three names share S_instrument and differ only in constructor arguments, which the add<T>
    // form has no place for, so each gets its own factory. The cast gives the lambda the base
    // pointer as its return type.
    r.add(kSceneFolder, "S_cello", [] { return std::static_pointer_cast<common::SceneObject>(std::make_shared<S_instrument>(Main::kCelloTrack)); });
    r.add(kSceneFolder, "S_electronic_organ",
          [] { return std::static_pointer_cast<common::SceneObject>(std::make_shared<S_instrument>(Main::kOrganTrack)); });
    r.add(kSceneFolder, "S_jukebox", [] {
        // The only one of the three that passes the second argument; the cello and the organ leave
        // it at its default.
        return std::static_pointer_cast<common::SceneObject>(std::make_shared<S_instrument>(Main::kJukeboxTrack, true));
    });
    r.add<S_blackboard>(kSceneFolder, "S_blackboard");
    r.add<S_oven>(kSceneFolder, "S_oven");
    r.add<S_oven_door>(kSceneFolder, "S_oven_door");
    r.add<S_sink>(kSceneFolder, "S_sink");
    r.add<common::S_tap>(kSceneFolder, "S_tap");
    // A factory is stored, not a layer, so every call makes a new Main with its own music table
    // and performer counts.
    startup::ShellScene::setLayerFactory(RestaurantScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mall::restaurant
