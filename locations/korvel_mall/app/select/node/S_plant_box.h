#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/bases/SoilBed.h"
#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The planting box of 3F: a fixed box holding its soil beds. It registers itself and
// offers its soil beds the lists a bed keeps; it takes no drop and no touch.
class S_plant_box : public common::StaticNode, public common::SoilBed {
public:
    std::string TAG() const override { return "S_plant_box"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
};

}  // namespace korvel_mall
