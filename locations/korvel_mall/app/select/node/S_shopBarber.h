#pragma once

#include <memory>
#include <string>

#include "locations/korvel_mall/app/select/node/Beautyroom.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall {

// The beauty salon's front closed for renovation: the facade with its window, a dummy
// door with a swinging notice, the signboard and a renovation barrier in front. A tap on
// it (or on its barrier) says that the shop is being renovated, once at a time.
class S_shopBarber : public Beautyroom {
public:
    static constexpr const char* kVoice = "v261046";
    static constexpr const char* kNoticeSound = "sfx26109061";
    static constexpr double kVoiceDelay = 0.3;
    // How long the line counts as playing when the sound service does not know its length.
    static constexpr double kDefaultVoiceLength = 3;

    std::string TAG() const override { return "S_shopBarber"; }
    void onRender() override;
    void loadDisplay2() override;
    void loadDoor();
    void loadGuardrail();
    void playTipVoice();

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    bool _isPlayTipVoice = false;
    std::shared_ptr<engine::Node> _billboard;
    std::optional<zk::SoundHandle> _billboardSd;
    std::shared_ptr<common::SceneObject> _guardrail;
};

}  // namespace korvel_mall
