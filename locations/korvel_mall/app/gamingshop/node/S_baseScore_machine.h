#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/bases/S_slot_machine.h"
#include "common/tool/PictureNumber.h"
#include "engine/math/Color.h"
#include "engine/progress/ProgressTimer.h"

namespace korvel_mall::gamingshop {

// The base of the arcade's score machines: a coin machine with a two-digit picture score
// that counts up, blinks in at the start of a game and ends each game with a
// settlement show, and a timer bar that runs down over the game time.
class S_baseScore_machine : public common::S_slot_machine {
public:
    static constexpr const char* kDigits = "common/number/3/";
    static constexpr const char* kScoreSound = "sfx26110015";
    static constexpr const char* kOverSound = "sfx26110016";
    static constexpr double kStepTime = 0.08;
    static constexpr int kMaxShown = 99;
    static constexpr int kPulses = 5;
    static constexpr double kPulseHalf = 0.2;
    // Counts of the shared pulse counter: ghosts below kGhostsBelow, the end at the last two.
    static constexpr int kGhostsBelow = 9;

    std::string TAG() const override { return "S_baseScore_machine"; }

    bool isBusy() const override { return _isPlaying != Play::Free || _isSettlement; }
    void slotEndEvent() override { startGame(); }

    // --- the score ---
    // The two digit displays (units, tens), children of the machine, tinted, at opacity 0.
    void loadScore(const engine::Vec2& unitsPos, const engine::Vec2& tensPos, const engine::Color3& colour);
    // Score 0, "00", each digit blinking twice and then fading in (1.2 s).
    void sorceInit();
    // Adds value and counts the display up, one step every `time` seconds.
    void textAddSorce(int value = 1, double time = kStepTime);
    // The settlement show of the digits; ends in scoreResetEnd.
    void scoreFadeOut();
    // The last move of the show for one digit display; frees the machine.
    void scoreResetEnd(common::PictureNumber& number);

    // --- the game frame ---
    // The timer bar (bar mode, emptying toward its left end), a child at pos.
    void loadProgress(const std::string& picture, const engine::Vec2& pos);
    // Fades the bar in at 100 % and runs it down to 0 % over seconds; then gameOver.
    void startTimer(double seconds);

    // --- what a machine supplies ---
    virtual void startGame() {
        _isPlaying = Play::Playing;
        sorceInit();
    }
    virtual void gameOver();
    virtual void scoreReset();
    virtual void addSorce(int value, double time) { textAddSorce(value, time); }

    // The settlement blink of a glow or base: three times to opacity 170 in 0.2 s, held
    // 0.05 s, faded out in 0.3 s; then `then`, when given, while the machine exists.
    void blinkThrice(engine::Node& node, std::function<void()> then = {});

    int _sorce = 0;
    bool _isSettlement = false;
    std::shared_ptr<common::PictureNumber> _digitSorce;
    std::shared_ptr<common::PictureNumber> _decadeSorce;
    std::shared_ptr<engine::ProgressTimer> _progress;

private:
    void show(int value);
    void pulseEnd(const std::weak_ptr<common::PictureNumber>& number);
    int _pulseCount = 0;
};

}  // namespace korvel_mall::gamingshop
