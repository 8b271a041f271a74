#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/SweetGame.h"
#include "zk/core/Class.h"
#include "zk/core/PlanHandle.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::gamingshop::sweet {

// The candy game's bonus egg: twenty candies fly in from the four edges and form it;
// each of the first eight swipes over it adds a point and cracks it, the ninth bursts
// it: candies fly out and to the score, twenty points count up and the planet leaves,
// which ends the game. The popup calls eggTouchEffect for each swipe over it.
class Egg : public zk::Class<engine::Sprite> {
public:
    static constexpr const char* kFolder = "gamingshop/sweet/egg/";
    static constexpr const char* kFormSound = "sfx26110042";
    static constexpr const char* kTurnSound = "sfx26110049";
    static constexpr const char* kHitSound = "sfx26110043";
    static constexpr const char* kBurstSound = "sfx26110044";
    static constexpr int kFormingCandies = 20;
    static constexpr int kCountedSwipes = 8;
    static constexpr int kCracks = 6;
    static constexpr double kFormTime = 2.4;
    static constexpr double kPulseTime = 0.18;
    static constexpr double kPointsAt = 1.04;
    static constexpr double kLeaveAt = 3.04;
    static constexpr int kBurstPoints = 20;

    static std::shared_ptr<Egg> create(const std::weak_ptr<SweetGame>& popup);
    std::string TAG() const override { return "Egg"; }
    void onRender() override;
    void onEnterTransitionFinish() override;

    void eggTouchEffect();

    void manySweetJumpMid();
    void eggFitScale();
    void eggScaleFadeOut();
    void loadUnderLight();
    void addHaloAction();
    void loadColour();
    void scaleEffect();
    void starPar();
    void crack();
    void bomb();
    void manySweetJumpOut();
    void manySweetJumpScorBar();
    void showHand();

    std::weak_ptr<SweetGame> _popup;
    int _touchCount = 0;
    bool _touchLock = true;
    bool _scaleEffectLock = false;
    bool _bombLock = false;
    bool _starPar = false;
    std::shared_ptr<engine::Sprite> _crack;
    int _flame = 1;
    engine::ActionPtr _roAct1;
    engine::ActionPtr _roAct2;
    engine::ActionPtr _haloAct;
    std::shared_ptr<engine::Sprite> _colour;
    zk::SoundHandle _sfx26110049 = zk::kEmptySoundHandle;

private:
    // The middle of the screen (the popup's space), where the egg's lights centre.
    static engine::Vec2 middle();
    std::shared_ptr<engine::Sprite> behind(const std::string& picture);
    std::shared_ptr<engine::Sprite> candy(double z);
};

}  // namespace korvel_mall::gamingshop::sweet
