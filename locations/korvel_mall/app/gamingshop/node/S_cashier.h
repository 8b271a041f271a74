#pragma once

#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::gamingshop {

// The juice-bar counter: small items go on its two tops, roles put over it are set down
// behind it, and what it does not keep goes onto the conveyor belt (right of x 200 of
// its units) or the light grid (left of it), standing on the floor in front.
class S_cashier : public common::StaticNode {
public:
    static constexpr engine::Size kSize{530, 136};
    static constexpr double kPictureScale = 1 / 0.96;
    static constexpr double kTopsAbove = 55;
    static constexpr double kSplitX = 200;
    static constexpr double kBehindRaise = 20;
    static constexpr const char* kGuideSound = "sfx26102059";
    static constexpr const char* kGuideVoice = "v261025";

    std::string TAG() const override { return "S_cashier"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void onRender() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    std::optional<double> guideAction(bool isFirst) override;

    // The top for a point (p the bottom centre, w the width, counter units), clamped
    // onto it; nothing when no top takes it.
    static std::optional<engine::Vec2> topFor(engine::Vec2 p, double w);
    // The hand-off to the belt or the light grid, from p (counter units; default: where
    // the thing stands).
    void handOff(common::DynamicNode& node, std::optional<engine::Vec2> p = std::nullopt);
};

}  // namespace korvel_mall::gamingshop
