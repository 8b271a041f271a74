#pragma once

#include <optional>
#include <string>

#include "common/bases/S_baseSink.h"

namespace korvel_mall::restaurant {

// The kitchen sink: items go onto the ledge along the wall, into the basin or into the
// cupboard below; its tap (S_tap) runs the water: the stream shows, two wave sheets
// rise, items in the basin bob, cups in it fill, and the water sound plays until the
// tap is closed (then the closing sound).
class S_sink : public common::S_baseSink {
public:
    static constexpr int kColorId = 4;
    static constexpr int kMaxChildren = 13;
    static constexpr double kDropBoxHeight = 500;
    static constexpr const char* kStreamFrames = "restaurant/static/tap/";
    static constexpr const char* kRunSound = "sfx26119041";
    static constexpr const char* kCloseSound = "sfx26105023";
    // The closing sound is moved to kCloseSeek s kCloseDelay s after it starts.
    static constexpr double kCloseDelay = 1.0 / 20;
    static constexpr double kCloseSeek = 5;

    std::string TAG() const override { return "S_sink"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The point on the sink for an item whose drop box has its bottom centre at p and
    // whose whole box is w x h, or nothing (the floor).
    std::optional<engine::Vec2> judgeDynamicNode(const common::DynamicNode& item, engine::Vec2 p, double w,
                                                 double h) const;

    void waterFlowsOut(std::optional<int> waterType = std::nullopt) override;
    void stopWater(std::optional<int> waterType = std::nullopt) override;
    bool floats(const common::DynamicNode& item) const override;
    void playWaterSound() override;
    void stopWaterSound() override;
};

}  // namespace korvel_mall::restaurant
