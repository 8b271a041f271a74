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
    // A spat toy lands -90 to 140 points across from the mouth and 5 to 30 units below the
    // doll's bottom; the middle of that strip.
    static constexpr double kFrontShift = 25;
    static constexpr double kFrontDrop = 17;
    static constexpr const char* kTapSound = "sfx26106041";
    static constexpr const char* kCloseSound = "sfx26106042";
    static constexpr const char* kSpitSound = "sfx26106047";
    static constexpr const char* kBurstSounds[3] = {"sfx26106045", "sfx26106043", "sfx26106044"};

    std::string TAG() const override { return "S_dinosaurdoll"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // A toy still in the mouth as the shop is left is filed on the floor in front of the
    // doll, where it was about to fly.
    void onExitTransitionStart() override;

    void touchAction();
    // A new toy in the mouth, behind the doll's picture.
    std::shared_ptr<D_toy> loadGift();
    void toyDown(D_toy& toy);
    // The toy's record back from the mouth and filed on the floor at q (world-root units),
    // where it lands.
    static void fileOnFloor(D_toy& toy, engine::Vec2 q);
    void loadParticle();

    int _touchCnt = 0;
    int _particleIndex = 1;
    std::shared_ptr<engine::ParticleSystem> _particle;
    bool _isTouch = false;
    // The toy in the mouth, until it flies.
    std::weak_ptr<D_toy> _gift;
};

}  // namespace korvel_mall::toyshop
