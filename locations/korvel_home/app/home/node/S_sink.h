#pragma once

#include <optional>
#include <string>

#include "common/bases/S_baseSink.h"

namespace korvel_home {

// The kitchen sink in the kitchen counter, under its tap. It shows no picture of its
// own: its tap's stream falls into the basin, two waves rise and items in the water
// bob. Its drop rule puts small things on the ledges at the wall, into the basin or
// into the cabinet below, and everything else on the floor in front of it. It saves
// nothing of its own; its water is off whenever the home is entered.
class S_sink : public common::S_baseSink {
public:
    // The stream and splash pictures every water piece of the home uses.
    static constexpr const char* kStreamFrames = "home/static/sink/tap/";
    static constexpr const char* kSplashFrames = "home/static/sink/waterflower/";
    static constexpr const char* kWavePicture = "home/static/sink/water.png";
    static constexpr double kWidth = 160.5;
    static constexpr double kHeight = 186.5;
    static constexpr double kDropBoxHeight = 160;
    static constexpr int kMaxChildren = 13;

    std::string TAG() const override { return "S_sink"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;

    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The bands of the drop rule: the clamped point on the sink for an item whose
    // reference point is p (box w by h), or nothing when no band takes it.
    std::optional<engine::Vec2> judgeDynamicNode(const common::DynamicNode& node, const engine::Vec2& p, double w,
                                                 double h) const;

    void waterFlowsOut(std::optional<int> waterType = std::nullopt) override;
    void stopWater(std::optional<int> waterType = std::nullopt) override;
    bool floats(const common::DynamicNode& item) const override;
};

}  // namespace korvel_home
