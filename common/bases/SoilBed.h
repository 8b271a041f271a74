#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"

namespace common {

// A bed that holds soil patches (S_baseSoil children): the lists its soils and their
// plants fill. _soil holds the soils, _plant the grown plants (SoilPlant), _surprise what
// a bed's own pieces add.
class SoilBed {
public:
    virtual ~SoilBed() = default;

    std::vector<std::weak_ptr<engine::Node>> _soil;
    std::vector<std::weak_ptr<engine::Node>> _plant;
    std::vector<std::weak_ptr<engine::Node>> _surprise;
};

}  // namespace common
