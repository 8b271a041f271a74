/*
 * Turns a location's table rows into factories held by the TypeRegistry. registerHostPieces
 * chooses a class for each row through factoryFor, while registerHostFurniture uses one class for
 * every row. Registering builds no piece: a factory makes a new one each time it is called.
 * Registering a type again in the same scope replaces its earlier factory.
 */
#include "common/registry/HostPieces.h"

#include <memory>
#include <string_view>

#include "common/bases/BaseHostFurniture.h"
#include "common/bases/D_baseSeatItem.h"
#include "common/bases/S_baseButton.h"
#include "common/bases/S_baseDispenser.h"
#include "common/bases/S_baseHook.h"
#include "common/bases/S_baseInvisibleWall.h"
#include "common/bases/S_baseSeat.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/bases/S_baseSwitchLamp.h"
#include "common/bases/S_baseToilet.h"
#include "common/bases/S_plainCarton.h"
#include "common/bases/S_plainDustbin.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"

namespace common {
namespace {

// T needs a default constructor, a configure() that accepts the traits, and SceneObject as a base.
template <class T>
TypeRegistry::Factory configured(const HostPieceTraits& traits) {
    // The traits are captured by copy because the factory outlives the table row; a reference
    // would dangle once the registering call ends.
    return [traits] {
        auto piece = std::make_shared<T>();
        piece->configure(traits);
        return std::static_pointer_cast<SceneObject>(piece);
    };
}

// Families built without configured() drop the row's traits, so numbers set on a Hook or Bin row
// have no effect.
TypeRegistry::Factory factoryFor(std::string_view type, const HostPieceTraits& traits) {
    switch (traits.family) {
        case HostFamily::Display:
            return [] { return std::static_pointer_cast<SceneObject>(std::make_shared<GenericStatic>()); };
        case HostFamily::Hidden:
            return [] { return std::static_pointer_cast<SceneObject>(std::make_shared<S_baseInvisibleWall>()); };
        case HostFamily::Surface: return configured<S_baseSurface>(traits);
        case HostFamily::Seat:
            // Only seats look at the name: "D_x" gives a D_baseSeatItem and "S_x" an S_baseSeat,
            // both with the same traits.
            if (type.starts_with("D_")) return configured<D_baseSeatItem>(traits);
            return configured<S_baseSeat>(traits);
        case HostFamily::Toilet: return configured<S_baseToilet>(traits);
        case HostFamily::Hook:
            return [] { return std::static_pointer_cast<SceneObject>(std::make_shared<S_baseHook>()); };
        case HostFamily::Door: return configured<S_baseSwingDoor>(traits);
        case HostFamily::Lamp: return configured<S_baseSwitchLamp>(traits);
        case HostFamily::Button: return configured<S_baseButton>(traits);
        case HostFamily::Bin:
            return [] { return std::static_pointer_cast<SceneObject>(std::make_shared<S_plainDustbin>()); };
        case HostFamily::Tissues:
            return [] { return std::static_pointer_cast<SceneObject>(std::make_shared<S_plainCarton>()); };
        case HostFamily::Dispenser: return configured<S_baseDispenser>(traits);
    }
    // Reached only by a value outside the enum; the factory is then empty, and calling it throws
    // std::bad_function_call.
    return {};
}

}  // namespace

// The family does not select the class here; it reaches the piece inside its traits.
void registerHostFurniture(const std::string& scope, std::initializer_list<HostPiece> rows) {
    TypeRegistry& r = TypeRegistry::instance();
    for (const HostPiece& row : rows) r.add(scope, row.type, configured<BaseHostFurniture>(row.traits));
}

void registerHostPieces(const std::string& scope, std::initializer_list<HostPiece> rows) {
    TypeRegistry& r = TypeRegistry::instance();
    for (const HostPiece& row : rows) r.add(scope, row.type, factoryFor(row.type, row.traits));
}

}  // namespace common
