#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"

namespace common {

// The plant a seed grows into on a soil patch (S_baseSoil): it shows its seed's picture
// of its growth stage and, once grown, can show a rainbow above it.
class SoilPlant : public engine::Sprite {
public:
    static constexpr int kGrownStage = 3;
    static constexpr const char* kRainbowPicture = "common/soil/rainbow.png";
    static constexpr double kRainbowFade = 0.5;

    // The plant of a seed tag at a stage (1 to kGrownStage).
    static std::shared_ptr<SoilPlant> create(int seed, int stage);
    static std::string picture(int seed, int stage);

    void setStage(int stage);
    int stage() const { return _stage; }
    int seed() const { return _seed; }
    bool grown() const { return _stage >= kGrownStage; }

    // Shows the rainbow (faded in unless atOnce); a plant that is not grown yet, or shows
    // one already, answers false and changes nothing.
    bool loadRainbow(bool atOnce = false);

    bool _rainbow = false;
    // Watering ticks since its last rainbow, counted by the sprinkler that waters it (for
    // the visit, not saved).
    int _pourCnt = 0;
    std::shared_ptr<engine::Sprite> _rainbowNode;

private:
    int _seed = 1;
    int _stage = 1;
};

}  // namespace common
