#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// A flytrap of the greenhouse: it snaps shut on a worm or a butterfly dropped on it,
// chews, and swallows it for good 3.4 s after the bite; a tap within the first 2.4 s
// makes it spit the insect out. Anything else dropped on it goes to the floor.
class S_grass_dionaea : public common::StaticNode {
public:
    static constexpr int kWaiting = 1;
    static constexpr int kEaten = 2;
    static constexpr double kStep = 0.1;
    static constexpr double kRecoverAt = 2.4;
    static constexpr double kSwallowAt = 3.4;
    static constexpr int kBreathTag = 0x5401;
    static inline const engine::Vec2 kMouth{31, 128};
    static constexpr int kMouthZ = 10;

    std::string TAG() const override { return "S_grass_dionaea"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onExitTransitionStart() override;

    void breathe();
    void breathAction(engine::Node& node, double time, double angle);
    void closeMouth(common::DynamicNode& node);
    void ruminate();
    void recoverMouth();
    void foodBack();
    void quickOpenMouth();
    void wormBack(const engine::Vec2& pos);
    void butterflyBack();
    void touchEffect();

    std::shared_ptr<engine::Sprite> _mouth1;
    std::shared_ptr<engine::Sprite> _mouth2;
    int _state = kWaiting;
    std::weak_ptr<common::DynamicNode> _eatNode;
    bool _isRecover = false;
    bool _isTouch = false;
};

}  // namespace korvel_mall
