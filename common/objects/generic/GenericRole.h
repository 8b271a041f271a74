#pragma once

#include <string>

#include "common/objects/RoleNode.h"

namespace common {

// A stand-in for the host's characters: a picture with the character contract's
// answers (see RoleNode).
class GenericRole : public RoleNode {
public:
    std::string TAG() const override { return "GenericRole"; }
    void loadDisplay() override;
};

}  // namespace common
