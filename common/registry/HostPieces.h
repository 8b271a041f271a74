#pragma once

#include <initializer_list>
#include <string>

#include "common/registry/HostPieceTraits.h"

namespace common {

// One row of a location's table of host-supplied piece types: the type name and what
// the piece is (its family and the numbers it differs in).
struct HostPiece {
    const char* type;
    HostPieceTraits traits;
};

// Registers every row in scope: the family's class, configured with the row's traits.
// Display rows are plain pictures (GenericStatic); a seat row of an item type ("D_...")
// is a seat item (D_baseSeatItem).
void registerHostPieces(const std::string& scope, std::initializer_list<HostPiece> rows);
// The same for the movable furniture of a room with a decoration mode: every row is a
// BaseHostFurniture of its family.
void registerHostFurniture(const std::string& scope, std::initializer_list<HostPiece> rows);

}  // namespace common
