#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The planting box of 3F: a fixed box holding its soil beds. It registers itself and
// offers the beds three lists; it takes no drop and no touch.
class S_plant_box : public common::StaticNode {
public:
    std::string TAG() const override { return "S_plant_box"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    std::vector<std::weak_ptr<engine::Node>> _soil;
    std::vector<std::weak_ptr<engine::Node>> _plant;
    std::vector<std::weak_ptr<engine::Node>> _surprise;
};

}  // namespace korvel_mall
