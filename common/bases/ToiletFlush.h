#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundEvent.h"

namespace common {

// The flush of a toilet bowl (the node that owns it): after a delay a swirl of water
// frames rises in the middle of the bowl and sinks away (kLength seconds), with the
// flush sound, which fades out an earlier one still playing. A flush asked for while one
// runs is not started.
class ToiletFlush {
public:
    static constexpr const char* kSound = "sfx26104104";
    static constexpr double kFadeTime = 1;
    // From the end of the delay to the end of the flush.
    static constexpr double kLength = 1.2;
    static constexpr double kWaterZ = 50;

    explicit ToiletFlush(engine::Node& bowl) : _bowl(bowl) {}

    // framesFolder holds the water frames 1.png to 3.png.
    void pumping(const std::string& framesFolder, double time = 0);
    void stop();
    // The flush sound after time seconds (1 when none is given).
    void playSound(std::optional<double> time = std::nullopt);
    bool running() const { return _pumpAct != nullptr; }

    std::shared_ptr<engine::Sprite> _water;
    engine::ActionPtr _pumpAct;
    engine::ActionPtr _sndAct;
    zk::SoundHandle _waterSnd = zk::kEmptySoundHandle;

private:
    engine::Node& _bowl;
};

}  // namespace common
