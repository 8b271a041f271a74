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
};

}  // namespace common
