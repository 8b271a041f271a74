#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The greenhouse's pink tree with a swing: leaves drift from its crown all the time, a
// tap shakes it, sets its stars dancing and sends a burst of leaves. The swing carries
// one small item at a time and swings with it until it is taken off.
class S_tree_pink : public common::StaticNode {
public:
    static constexpr int kHolds = 1;
    static constexpr int kEmpty = 2;
    static constexpr double kLimit = 100;
    static constexpr double kReach = 50;
    static constexpr double kSwingStep = 0.8;
    static constexpr double kStep = 0.1;
    static inline const engine::Size kSize{344, 687};
    static inline const engine::Vec2 kTestPoint{170, 140};
    static inline const engine::Vec2 kSeatPoint{172, 144};
    static inline const engine::Vec2 kLeafPoints[8] = {{321, 365}, {269, 348}, {235, 322}, {177, 326},
                                                       {107, 357}, {42, 339},  {1, 389},    {-45, 431}};
    // The burst's order through the leaf points (1-based).
    static inline const int kBurstOrder[7] = {2, 4, 6, 1, 3, 5, 7};

    std::string TAG() const override { return "S_tree_pink"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override {}
    void onRender() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void onExitTransitionStart() override;

    void loadSwing();
    void swingInit();
    void swingAction();
    void nodeSwing(common::DynamicNode& node);
    void treeShake();
    void starShake();
    void leafFlow();
    void littleFlow();
    void flowAction(const engine::Vec2& leafPoint);

    int _state = kHolds;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _crown;
    std::vector<std::shared_ptr<engine::Sprite>> _star;
    std::shared_ptr<engine::Sprite> _swing;
    std::shared_ptr<engine::Sprite> _line1;
    std::shared_ptr<engine::Sprite> _line2;
    // The rocking of the item on the swing (up and down, growing and shrinking).
    engine::ActionPtr _nodeSwingAct1;
    engine::ActionPtr _nodeSwingAct2;
    std::weak_ptr<common::DynamicNode> _swingNode;
};

}  // namespace korvel_mall
