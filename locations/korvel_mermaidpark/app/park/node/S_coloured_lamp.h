#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/bases/S_baseLamp.h"
#include "locations/korvel_mermaidpark/app/park/node/StageMember.h"

namespace korvel_mermaidpark {

// The string of five coloured bulbs over the stage. Lit, the bulbs rock and their glows
// pulse, and the park's darkness mask is 15 lighter; a tap switches it (status 1 on, 2
// off, which lasts). It does not count towards the stage's lit lamps.
class S_coloured_lamp : public common::S_baseLamp, public StageMember {
public:
    static constexpr int kOn = 1;
    static constexpr int kOff = 2;
    static constexpr double kWidth = 323;
    static constexpr double kHeight = 50;
    static constexpr int kMaskStep = 15;
    static constexpr const char* kOnSound = "sfx26102018";
    static constexpr const char* kOffSound = "sfx26102019";
    static constexpr double kDip = 5;
    static constexpr double kDipTime = 0.1;
    static constexpr int kBulbs = 5;

    std::string TAG() const override { return "S_coloured_lamp"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    // A box of 323 x 50 hanging from its position, with no picture.
    void loadDisplay() override;
    void loadLamp() override;
    void lampEvent() override;

    void lightTwinkleAction();
    void stopLightAction();
    // The darkness mask 15 x dir lighter, never below 0; nothing without a mask.
    void setMaskOpacity(int dir);
    void changeStatus(int status);

    void initStateDeal() override;
    void pauseCycleAct() override;
    void resumeCycleAct() override;

    struct Bulb {
        std::shared_ptr<engine::Sprite> bulb, halo, glow;
    };
    std::array<Bulb, kBulbs> _bulbs;
};

}  // namespace korvel_mermaidpark
