#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/particles/ParticleSystem.h"

namespace korvel_mall::toyshop {

class D_toy;

// The dinosaur doll. Every tap opens its mouth: on the first tap and every fourth after
// it, it spits a toy that flies in a spinning arc onto the floor and stays there, saved;
// on the others it breathes one of three bursts in turn.
class S_dinosaurdoll : public common::StaticNode {
public:
    static constexpr double kSize = 1.45;
    static constexpr int kFrames = 7;
    static constexpr double kFrameTime = 0.08;
    static constexpr engine::Vec2 kMouth{76.3, 131.4};
    static constexpr double kFlightTime = 0.6;
    static constexpr double kFlightHeight = 160;
    static constexpr const char* kTapSound = "sfx26106041";
    static constexpr const char* kCloseSound = "sfx26106042";
    static constexpr const char* kSpitSound = "sfx26106047";
    static constexpr const char* kBurstSounds[3] = {"sfx26106045", "sfx26106043", "sfx26106044"};

    std::string TAG() const override { return "S_dinosaurdoll"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void touchAction();
    // A new toy in the mouth, behind the doll's picture.
    std::shared_ptr<D_toy> loadGift();
    void toyDown(D_toy& toy);
    void loadParticle();

    int _touchCnt = 0;
    int _particleIndex = 1;
    std::shared_ptr<engine::ParticleSystem> _particle;
    bool _isTouch = false;
};

}  // namespace korvel_mall::toyshop
