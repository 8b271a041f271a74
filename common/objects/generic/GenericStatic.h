#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// A stand-in for a piece the host supplies and no rule here describes: built from its
// record, showing its picture, holding its children, refusing drops.
class GenericStatic : public StaticNode {
public:
    std::string TAG() const override { return "GenericStatic"; }
    void loadDisplay() override;
};

}  // namespace common
