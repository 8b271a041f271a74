#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/progress/ProgressTimer.h"
#include "zk/core/Class.h"

namespace korvel_mall::gamingshop::sweet {

// The candy game's countdown bar: a level that empties as time runs out, with an alarm
// clock riding on it. `_count` counts against kFullCount: changeCount shows that share
// of the bar.
class ProgressBar : public zk::Class<engine::Sprite> {
public:
    static constexpr int kFullCount = 70;
    static constexpr double kRollY = 283;
    static constexpr double kRollFloor = 10;
    static constexpr double kRollRock = 8;
    static constexpr double kChangeTime = 0.2;
    static constexpr const char* kFolder = "gamingshop/sweet/bar/";
    static constexpr const char* kRingSound = "sfx26110052";

    std::string TAG() const override { return "ProgressBar"; }
    // orientation: 1 the level runs left to right, 2 (default) bottom to top.
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    // The level runs to empty in time; the clock goes down with it.
    void countDown(double value, double time);
    // The level runs to value (0 to 1) in time; _count rises by 1. Nothing while
    // _canAction is false.
    void setValue(double value, double time = 0.5);
    // Stops the countdown and shows _count / kFullCount of the bar in kChangeTime.
    void changeCount(double value = 0, double time = 0);
    // The clock to the level value in time.
    void rollMove(double value, double time = 0.5);
    // Slides out to the left 1 s later; the clock rings at once.
    void leave();
    // The level's content height, by which the clock's heights are measured.
    double levelHeight() const;

    int _orientation = 2;
    int _count = kFullCount;
    bool _canAction = true;
    std::shared_ptr<engine::ProgressTimer> _bar;
    std::shared_ptr<engine::Sprite> _roll;
    engine::ActionPtr _rollMoveAct;
    engine::ActionPtr _countDownAct;

private:
    void levelTo(double percent, double time);
    void rollTo(double y, double time);
};

}  // namespace korvel_mall::gamingshop::sweet
