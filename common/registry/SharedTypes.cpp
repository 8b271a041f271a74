#include "common/registry/SharedTypes.h"

#include "common/objects/D_coin.h"
#include "common/objects/D_egg2.h"
#include "common/objects/generic/GenericRole.h"
#include "common/objects/generic/R_baby.h"
#include "common/objects/pictures/D_food2.h"
#include "common/objects/pictures/D_photo.h"
#include "common/registry/TypeRegistry.h"

namespace common {

void registerSharedTypes() {
    TypeRegistry& r = TypeRegistry::instance();
    // The host's characters, and the home's owner made from the role bar.
    r.add<GenericRole>("", "R_role");
    // The nursery's babies: the character table is shared, so a baby waiting in the bar is
    // built in whatever location the child enters.
    r.add<R_baby>("", "R_baby");
    // The snapshot picture items, which the hub makes and every location may hold.
    r.add<D_photo>("", "D_photo");
    r.add<D_food2>("", "D_food2");
    // The coins and banknotes of the coin machines and the coin changer.
    r.add<D_coin>("", "D_coin");
    // The reward eggs the prize wheel drops.
    r.add<D_egg2>("", "D_egg2");
}

}  // namespace common
