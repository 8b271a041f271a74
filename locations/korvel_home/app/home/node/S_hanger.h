#pragma once

#include <string>

#include "common/bases/S_baseHanger.h"
#include "engine/actions/Action.h"

namespace korvel_home {

// A clothes hanger on the wardrobe's rail. It hangs from the middle of its top edge and
// holds one garment at its hang point, shown at 0.75 of the garment's size; a garment
// hung on it makes it swing.
class S_hanger : public common::S_baseHanger {
public:
    static constexpr engine::Vec2 kHangPoint{30, 26};
    static constexpr double kGarmentScale = 0.75;
    static constexpr double kGarmentZ = 1;
    static constexpr double kHangHop = 10;
    static constexpr const char* kHangSound = "sfx26102045";
    static constexpr double kSwingAmplitude = 0.5;

    std::string TAG() const override { return "S_hanger"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void placeNodeToHanger(common::DynamicNode& node) override;

    // The swing a garment hung on the hanger sets off (the running one, or null).
    engine::ActionPtr _swingAct2;

protected:
    engine::Vec2 defaultAnchor() const override { return {0.5, 1}; }
};

}  // namespace korvel_home
