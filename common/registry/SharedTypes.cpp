#include "common/registry/SharedTypes.h"

#include "common/objects/generic/GenericRole.h"
#include "common/registry/TypeRegistry.h"

namespace common {

void registerSharedTypes() {
    TypeRegistry& r = TypeRegistry::instance();
    // The host's characters, and the home's owner made from the role bar.
    r.add<GenericRole>("", "R_role");
}

}  // namespace common
