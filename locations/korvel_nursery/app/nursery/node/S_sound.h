#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace korvel_nursery {

// The nursery's music box: every tap steps the music choice (1 to 4 a track, 5 silence);
// while music plays its winding key turns, the box pulses and, after a tap, notes rise.
// It ignores taps while the star-night show runs and takes no dropped item.
class S_sound : public common::GenericStatic {
public:
    static constexpr int kPlaying = 2;
    static constexpr int kStopped = 1;
    static constexpr const char* kKeyFolder = "nursery/dynamic/sound/bar/";

    std::string TAG() const override { return "S_sound"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override { return false; }

    void openSound(bool notChange = false);
    void stopSoundAction();
    // For other pieces: steps the music as a tap does, without starting the animation;
    // when the new choice is silence the box stops. callback is not used.
    void stopSound(std::function<void()> callback = {}, bool noChange = false);
    void changeStatus(int status);
    void loadParticle();
    void startBarAction();
    void stopBarAction();

    // _status: kPlaying or kStopped, saved as the record's status.
    bool _canTouch = true;
    std::shared_ptr<engine::Sprite> _bar;
    engine::ActionPtr _barAct;
    engine::ActionPtr _soundAct;
    std::array<std::shared_ptr<engine::ParticleSystem>, 3> _particles;
};

}  // namespace korvel_nursery
