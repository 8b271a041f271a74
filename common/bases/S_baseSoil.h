#pragma once

#include <memory>
#include <string>

#include "common/bases/SoilPlant.h"
#include "common/objects/StaticNode.h"

namespace common {

class SoilBed;

// A soil patch of a bed (its parent, a SoilBed). A seed bag (category "d_seed_bag")
// dropped on an empty patch plants the seed of the bag's tag; the bag goes back to the
// floor in front of the bed. Each water() is one tick of watering: every kTicksPerStage
// ticks the plant grows a stage, and a grown plant joins its bed's _plant list, where it
// answers loadRainbow(). The seed and the stage are saved in the patch's params (plant,
// stage); a patch takes nothing else. Watered soil looks wet (darker) and dries
// kDryAfter s after the last tick of watering.
class S_baseSoil : public StaticNode {
public:
    static constexpr const char* kSeedCategory = "d_seed_bag";
    static constexpr int kTicksPerStage = 10;
    // A planted bag lands this far below the bed's bottom (as the bed's own refusals).
    static constexpr double kBagFloorDisy = -20;
    static constexpr double kPlantZ = 1;

    std::string TAG() const override { return "S_baseSoil"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;

    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;

    // Plants a seed on an empty patch (false when something grows there already).
    bool plant(int seed);
    // One tick of watering.
    void water();
    // Whether the soil shows wet now.
    bool isWet() const;
    static constexpr double kDryAfter = 3;
    static constexpr engine::Color3 kWetTint{150, 115, 90};
    static constexpr engine::Color3 kDryTint{255, 255, 255};

    bool empty() const { return _plant == nullptr; }
    // Stands the plant on the middle of the patch (after a change of its size).
    void placePlant();
    SoilBed* bed() const;

    // 0: nothing planted.
    int _seed = 0;
    int _stage = 0;
    int _waterTicks = 0;
    std::shared_ptr<SoilPlant> _plant;

private:
    static constexpr int kDryTag = 7150;
    void showWet();
    void showPlant();
    void joinBedPlants();
};

}  // namespace common
