#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall::gamingshop::sweet {

// The candy game's score: a picture with up to three digits centred on it, counting up
// one point at a time. Shows 0 to 999; more points are held at 999.
class ScoreBar : public zk::Class<engine::Sprite> {
public:
    static constexpr int kMax = 999;
    static constexpr double kDigitScale = 0.8;
    static constexpr double kStep = 0.1;
    static constexpr const char* kDigitPrefix = "gamingshop/sweet/score/";
    static constexpr const char* kAddSound = "sfx26110015";

    std::string TAG() const override { return "ScoreBar"; }
    // imgName: the bar's picture; score: the points shown at first (default 0).
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    void add(int num = 1);
    // num points one by one, kStep apart, each with a pulse.
    void addMany(int num = 20);
    // One pulse, unless one runs.
    void scaleEffect();
    void setScore();
    // The x of digit i (0 units) when count digits show.
    double digitX(int count, int i) const;

    int _score = 0;
    std::string _imgName;
    std::array<std::shared_ptr<engine::Sprite>, 3> _num;
    static constexpr int kPulseTag = 0x5331;
};

}  // namespace korvel_mall::gamingshop::sweet
