#pragma once

#include "engine/nodes/Sprite.h"
#include "locations/korvel_garage/app/garage/node/GarageLight.h"

namespace korvel_garage {

// A swaying spotlight (type 1 on the ceiling, type 2 on the floor): a lamp on a bracket
// with a beam; on, it sways and shows its beam; off, it stops where it is and the beam
// fades. Each switch plays its sound; a tap pops the piece.
class S_spotlight : public GarageLight {
public:
    static constexpr const char* kOnSound = "sfx26104119";
    static constexpr const char* kOffSound = "sfx26104114";
    static constexpr double kBeamFade = 0.15;

    std::string TAG() const override { return "S_spotlight"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    // Saved off: built on, then switched off with its sound.
    void initData() override;
    void openLight() override;
    void closeLight() override;
    void doRotateAction();

    int _type = 1;
    engine::SpritePtr _lamp;
    engine::SpritePtr _bracket;
    engine::SpritePtr _light;
    // The sway's present half-period.
    double _swayTime = 0;

protected:
    void loadParts() override;
    void showLook(bool on) override;
    void tapFeedback(std::function<void()> done) override;
    const char* tapSound() const override { return nullptr; }

private:
    bool _savedOff = false;
    std::string folder() const;
    std::string lampPicture(bool on) const;
};

}  // namespace korvel_garage
