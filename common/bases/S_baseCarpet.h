#pragma once

#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"

namespace common {

// The base of the carpets (and of pieces that behave like one, such as a renovation
// barrier): a flat piece on the floor that answers a tap with a small wobble, whose
// size comes from the record's `amplitude`, and lets a drag scroll the scene.
//
// A tap runs changeTouchState() (the carpets that switch a light answer it) and, while
// the carpet is bright (_isBright), its sparkle (loadParticle). What is dropped on a
// carpet that takes drops falls to the floor below it.
class S_baseCarpet : public StaticNode {
public:
    static constexpr double kDefaultAmplitude = 0.1;
    static constexpr double kWobbleTime = 0.1;
    static constexpr const char* kParticle = "fenweilz";
    static constexpr double kParticleDepth = 100;

    std::string TAG() const override { return "S_baseCarpet"; }
    void ctor(const nlohmann::json& params) override;
    // Remembers the carpet's rest scale for the wobble.
    void loadOther() override;

    // The tap response; takes the touch.
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // A drag scrolls the scene.
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    // Called on every tap.
    virtual void changeTouchState() {}
    // The sparkle on the carpet.
    virtual void loadParticle();
    // The floor below the carpet takes what is dropped on it.
    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;

    double _amplitude = kDefaultAmplitude;
    bool _isBright = false;

private:
    engine::ActionPtr _wobbleAct;
    double _restScaleX = 1, _restScaleY = 1;
};

}  // namespace common
