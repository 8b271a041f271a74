#pragma once

#include <string>

#include "common/bases/S_baseSink.h"
#include "engine/actions/Action.h"

namespace korvel_nursery {

// A wash stand: tag 1 the bathroom's (with its drawer), tag 2 the basin on the big desk,
// tag 3 a basin with no waves that takes no drops. Its tap lets the water run for
// kRunTime seconds: two waves rise, small items in the basin bob and cups fill; then the
// water stops by itself, the tap shows closed and the basin drains. Nothing is saved:
// every visit starts dry.
class S_sink : public common::S_baseSink {
public:
    static constexpr double kRunTime = 5;
    // Drops: at most this wide and high (the box with its children), and only while the
    // stand has fewer than kMaxChildren children of any kind.
    static constexpr double kMaxItemWidth = 100;
    static constexpr double kMaxItemHeight = 70;
    static constexpr int kMaxChildren = 13;
    // The drop area is the stand's bottom this high.
    static constexpr double kDropHeight = 80;
    static constexpr const char* kStreamFrames = "common/sink/tap/";
    static constexpr const char* kSplashFrames = "common/sink/waterflower/";
    static constexpr double kStreamZ = 99;
    static constexpr double kSplashZ = 401;

    // The drop band of a tag: x from, x to, y from, y to.
    struct Band {
        double minX, maxX, minY, maxY;
    };
    static Band band(int tag);

    std::string TAG() const override { return "S_sink"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    void waterFlowsOut(std::optional<int> waterType = std::nullopt) override;
    void stopWater(std::optional<int> waterType = std::nullopt) override;
    bool floats(const common::DynamicNode&) const override { return true; }

    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
};

}  // namespace korvel_nursery
