#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall::gamingshop::moto {

// The racing game's three-digit score (0 to 999): a 126 x 50 display whose digits stand
// centred on it, one to three as the score needs.
class ScoreBar : public zk::Class<engine::Node> {
public:
    static constexpr double kWidth = 126;
    static constexpr double kHeight = 50;
    static constexpr int kMax = 999;
    static constexpr double kDigitScale = 0.8;
    static constexpr const char* kDigitPrefix = "gamingshop/static/moto/score/";
    static constexpr const char* kAddSound = "sfx26110015";
    // Where the display goes at the end of a race (screen units), and its scale there.
    static constexpr double kMidX = 219, kMidY = 137, kMidScale = 1.5;

    // A display showing 0; soundX is where its sound plays (unscaled world x).
    static std::shared_ptr<ScoreBar> create(double soundX);
    std::string TAG() const override { return "ScoreBar"; }

    // The score rises by n, held at kMax; an addition of 1 plays its sound.
    void add(int n = 1);
    // Shows the digits of _score.
    void setScore();
    // The x of digit i (0 units, 1 tens, 2 hundreds) when count digits are shown.
    static double digitX(int count, int i);
    // Moves to the middle of the screen and grows, blinks its digits away, then calls done.
    void moveToMid(std::function<void()> done);

    int _score = 0;
    // Units first.
    std::array<std::shared_ptr<engine::Sprite>, 3> _num;
    double _soundX = 0;
};

}  // namespace korvel_mall::gamingshop::moto
