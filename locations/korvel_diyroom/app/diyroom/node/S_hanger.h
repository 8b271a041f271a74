#pragma once

#include <string>

#include "common/bases/S_baseHanger.h"

namespace korvel_diyroom {

// A clothes hanger in a wardrobe of the room: hangs from the middle of its top edge and
// holds one garment at its hang point.
class S_hanger : public common::S_baseHanger {
public:
    static constexpr engine::Vec2 kHangPoint{30, 26};
    static constexpr double kGarmentZ = 1;
    static constexpr double kHangHop = 10;

    std::string TAG() const override { return "S_hanger"; }
    void ctor(const nlohmann::json& params) override;
    void placeNodeToHanger(common::DynamicNode& node) override;

protected:
    engine::Vec2 defaultAnchor() const override { return {0.5, 1}; }
};

}  // namespace korvel_diyroom
