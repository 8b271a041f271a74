#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

class S_ladder;
class S_tree_crown;

// The big tree standing in the pond: a seat on its branch for one item or character, a
// shake that sways every crown and flutters the ladder, two night pictures and a waving
// ribbon. The pond offers it every tap on the water first (onTouchBegan2, true when the
// tree shook); what the branch does not take goes to the pond's drop rule.
class S_tree : public common::StaticNode {
public:
    static constexpr int kFree = 1;
    static constexpr int kTaken = 2;
    // The branch seat: drops with kSeatLeft < x < kSeatRight and middle above kSeatReach;
    // the point is clamped to x in [kSeatLeft + w/2, kSeatClampRight - w/2] and y in
    // [kSeatLow, kSeatHigh].
    static constexpr double kSeatLeft = 430;
    static constexpr double kSeatRight = 540;
    static constexpr double kSeatClampRight = 520;
    static constexpr double kSeatReach = 140;
    static constexpr double kSeatLow = 195;
    static constexpr double kSeatHigh = 200;
    static constexpr double kShakeStep = 0.1;
    static constexpr double kNightFade = 1;
    static constexpr const char* kShakeSound = "sfx26112023";

    std::string TAG() const override { return "S_tree"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    // A tap on the tree, from the pond or a finger: shakes it unless it is busy or the
    // point (screen units) falls on a transparent pixel of the trunk. True when it shook.
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // The shake: every crown sways, the ladder flutters, the trunk skews to and fro.
    void clickEvent();
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    void night() override;
    void daytime() override;

    // The crowns that have joined, in joining order, that still exist.
    std::vector<std::shared_ptr<S_tree_crown>> crowns() const;

    std::vector<std::weak_ptr<S_tree_crown>> _crown;
    std::weak_ptr<S_ladder> _ladder;
    // The nest puts itself here; the crowns hand it taps on their clear parts.
    std::weak_ptr<common::StaticNode> _nest;
    std::vector<std::shared_ptr<engine::Sprite>> _nightNode;
    std::shared_ptr<engine::Sprite> _ribbon;
    bool _isTouch = false;
    int _isPlace = kFree;

private:
    // Something left the branch.
    void freeSeat();
};

}  // namespace korvel_mermaidpark
