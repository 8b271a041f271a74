#pragma once

#include <string>

#include "common/objects/DynamicNode.h"

namespace common {

// A stand-in for the many item types the host supplies: built from its params, with
// its category name (the lower-case type name), its picture and its children.
class GenericItem : public DynamicNode {
public:
    std::string TAG() const override { return "GenericItem"; }
    void loadDisplay() override;
    // Starts the item's own movement from where it is: a butterfly ("d_butterfly")
    // flutters in small loops about that point; other items stay still.
    void moveAction();
    static constexpr int kMoveTag = 0x5402;
};

}  // namespace common
