#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/popups/BasePopup.h"
#include "engine/math/Vec2.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/SweetGame.h"
#include "zk/core/PlanHandle.h"

namespace korvel_mall::gamingshop {
class S_sweet_machine;
}

namespace korvel_mall::gamingshop::sweet {

class Egg;

// The full-screen candy game the sweet machine opens. On a dark backdrop the planet flies
// in; when it has arrived the countdown bar (left edge) runs down over kGameTime s and a
// candy of a random kind leaves the planet every kLaunchEvery s. A swipe over a candy pops
// it for a point; a kTimeKind candy also gives kTimeBack s back. When the time is up the
// bar leaves, no more candies fly, and kEggDelay s later the bonus egg forms at the
// screen's middle; swipes over it crack it and the ninth bursts it. An egg left alone
// bursts by itself kEggSelfBurst s after it formed. The planet's exit ends the game.
//
// However the popup closes (the game's end, the back key, the scene leaving) it hands
// the score to the machine once: sweetMahcineGameOver_before, _score,
// sweetMahcineGameOver; it clears the main layer's _popup and gives the scene its touches
// back. The machine calls nothing on it: it opens itself when it joins the scene.
class PopupSweet : public common::BasePopup, public SweetGame {
public:
    static constexpr double kGameTime = 60;
    static constexpr double kLaunchEvery = 0.8;
    static constexpr double kFlightTime = 1.6;
    static constexpr int kKinds = 8;
    static constexpr int kTimeKind = 8;
    static constexpr double kTimeBack = 3;
    static constexpr double kEggDelay = 1;
    static constexpr double kEggSelfBurst = 20;
    static constexpr int kBackdropOpacity = 220;
    // A swipe draws a line piece each time the finger has gone this far.
    static constexpr double kLineStep = 24;
    static constexpr double kCandyZ = 10;
    static constexpr double kEggZ = 100;
    static constexpr double kLineZ = 3000;
    static constexpr const char* kLinePicture = "gamingshop/sweet/line.png";
    static constexpr const char* kScoreBarPicture = "gamingshop/sweet/score/bar.png";

    static std::shared_ptr<PopupSweet> create(const std::weak_ptr<S_sweet_machine>& machine);
    std::string TAG() const override { return "PopupSweet"; }

    void onRender() override;
    // No frame: the game fills the screen.
    void loadDisplay() override {}
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    void startQuit() override;

    // --- the game ---
    void start() override;
    void gameFinish() override;
    void launchSweet();
    void timeUp();
    void loadEgg();

    // --- swipes ---
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;
    // What a swipe from `from` to `to` (the popup's units) meets: candies pop, the egg
    // takes one swipe each time the finger passes over it.
    void swipe(engine::Vec2 from, engine::Vec2 to);

    // The seconds of play left (while the countdown runs).
    double timeLeft() const;

    std::weak_ptr<S_sweet_machine> _machine;
    std::shared_ptr<Egg> _egg;
    bool _started = false;
    bool _timeUp = false;
    // The score has been handed to the machine.
    bool _ended = false;

private:
    void endGame();
    void drawLine(engine::Vec2 from, engine::Vec2 to);
    void planTimeUp();

    double _endsAt = 0;
    zk::PlanHandle _timeUpPlan;
    zk::PlanHandle _countDownPlan;
    engine::ActionPtr _launchAct;
    std::optional<engine::Vec2> _swipeAt;
    std::optional<engine::Vec2> _lineFrom;
    bool _overEgg = false;
    bool _opened = false;
};

}  // namespace korvel_mall::gamingshop::sweet
