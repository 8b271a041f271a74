#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseDustbin.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// The park's two-mouthed litter bin. A movable item narrower than the bin dropped above
// its bottom falls in through the mouth on the side it was dropped (left half: the left
// mouth at a quarter of the width; right half: the right mouth at three quarters) and is
// gone for good. A character dropped right of the bin's width is refused; everything
// else it does not swallow lands on the ground in front of it. At night a black shade
// darkens it. Nothing is saved.
class S_dustbin : public common::S_baseDustbin {
public:
    std::string TAG() const override { return "S_dustbin"; }
    void ctor(const nlohmann::json& params) override;
    void onEnterTransitionFinish() override;
    void loadOther() override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool drop(common::DynamicNode& node) override;
    using common::S_baseDustbin::createParticle;
    // The puff over the mouth that took the item (1 left, 3 right).
    void createParticle(int placeNum);
    void night() override;
    void daytime() override;

    static constexpr const char* kDropSound = "sfx26102061";
    static constexpr double kFrontZ = 1000;
    static constexpr double kBoxHeightFactor = 1.3;
    static constexpr double kFallTime = 0.3;
    static constexpr double kFallHop = 80;
    static constexpr double kFallY = 10;
    static constexpr double kFallShrink = 0.4;
    static constexpr double kBehindFrontAfter = 0.2;
    // An item left of this x is moved right to it before it goes to the ground.
    static constexpr double kMinFloorX = 40;
    static constexpr int kNightOpacity = 50;

    std::shared_ptr<engine::Sprite> _mask_n;
};

}  // namespace korvel_mermaidpark
