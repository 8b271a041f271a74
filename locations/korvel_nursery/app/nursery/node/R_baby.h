#pragma once

#include <string>

#include "common/objects/generic/GenericRole.h"

namespace korvel_nursery {

// A baby of the nursery: a character of kind "baby"; "22" is a girl, the others
// ("21", "23", "102") boys.
class R_baby : public common::GenericRole {
public:
    std::string TAG() const override { return "R_baby"; }
    void ctor(const nlohmann::json& params) override;
};

}  // namespace korvel_nursery
