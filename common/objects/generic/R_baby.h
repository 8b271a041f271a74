#pragma once

#include <string>

#include "common/objects/generic/GenericRole.h"

namespace common {

// A baby of the nursery: a character of kind "baby"; "22" is a girl, the others
// ("21", "23", "102") boys. Known in every location: a baby the child left in the
// character bar stands in the bar wherever the child goes.
class R_baby : public GenericRole {
public:
    std::string TAG() const override { return "R_baby"; }
    void ctor(const nlohmann::json& params) override;
};

}  // namespace common
