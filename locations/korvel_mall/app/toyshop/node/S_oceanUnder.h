#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::toyshop {

// The ball pit: 180 coloured balls in six lines of thirty, laid out anew with random
// jitter and colours at every build. A finger pressed or stroked over it makes the balls
// under it hop with a rolling ball sound (the pit lets the touch pass, so the world
// still scrolls under the same finger); touches at the back left shake the beach
// umbrella. Items and characters dropped over it sink in among the balls; the slide, the
// swing, the balloon pump and the right tunnel hand their things to it as well.
class S_oceanUnder : public common::StaticNode {
public:
    static constexpr double kSize = 1.185;
    static constexpr int kLines = 6;
    static constexpr int kPerLine = 30;
    static constexpr int kJitter = 10;
    static constexpr int kColours = 5;
    static constexpr const char* kBallSounds[3] = {"sfx26106017", "sfx26106018", "sfx26106019"};
    static constexpr const char* kSettleSound = "sfx26106020";
    static constexpr const char* kUmbrellaSound = "sfx26106002";
    // How long one ball sound blocks the next.
    static constexpr double kSoundWindow = 0.207;
    // A drop's reach above the basin (its box's height on screen).
    static constexpr double kDropReach = 800;
    // When the preview ripple pushes the swing.
    static constexpr double kGuideSwingDelay = 2;

    // One ball: its picture, colour, rest point in the pit's units and hop mark.
    struct Ball {
        std::shared_ptr<engine::Sprite> sprite;
        int _color = 1;
        engine::Vec2 _pos;
        bool _isJumping = false;
    };

    std::string TAG() const override { return "S_oceanUnder"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadDisplay() override;
    void loadOther() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    engine::Rect getInteractiveBox() const override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    // The preview ripple: a wave of hops from left to right, then the swing's push.
    std::optional<double> guideAction(bool isFirst) override;

    // Makes the balls around pos (the pit's units) hop; touches at the back left swing the
    // umbrella. True when at least one ball started a hop.
    bool rectBallMove(const engine::Vec2& pos);
    void playBallSound();
    void umbrellaAction();

    // Ball (i, j), i the line from 1 (front) to 6, j from 1 (left) to 30.
    const Ball& ball(int i, int j) const { return _balls[i - 1][j - 1]; }

    std::array<std::array<Ball, kPerLine>, kLines> _balls;
    int _column = kLines;
    int _row = kPerLine;
    int _moveCnt = 1;
    bool _isMove = false;
    zk::SoundHandle _snd = 0;
    std::shared_ptr<engine::Sprite> _umbrella;
    bool _isSwing = false;

private:
    void loadBall();
    void hop(Ball& b);
};

}  // namespace korvel_mall::toyshop
