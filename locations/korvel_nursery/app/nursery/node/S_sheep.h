#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "common/records/Record.h"

namespace korvel_nursery {

// The big toy sheep: taps alternate between giving a toy lamb, which jumps out onto the
// floor and stays there (saved), and puffing a cloud; a baby or a small item dropped on
// its back rides on it. It keeps nothing of its own between visits.
//
// Positions are the sheep's own units, origin at its lower-left corner.
class S_sheep : public common::StaticNode {
public:
    static constexpr int kGiftTap = 1;
    static constexpr int kParticleTap = 2;
    // The riders' band on its back, and the widest and tallest thing it carries.
    static constexpr double kRideLeft = 60, kRideRight = 240, kRideLow = 160, kRideHigh = 170;
    static constexpr double kMaxRider = 200;
    static constexpr int kMaxChildren = 10;
    static constexpr engine::Vec2 kGiftPlace{200, 131.4};

    std::string TAG() const override { return "S_sheep"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    void touchAction();
    // A new toy lamb behind the sheep's picture, not touchable and not saved yet.
    std::shared_ptr<common::DynamicNode> loadGift();
    // The lamb jumps out onto the floor, is saved there and can then be picked up.
    void toyDown(const std::shared_ptr<common::DynamicNode>& toy);
    void loadParticle();

    int _touchCnt = 0;
    int _particleIndex = 1;
    bool _isTouch = false;
    std::shared_ptr<engine::Node> _shadow;
    std::weak_ptr<engine::Node> _particle;
    // The records of lambs not landed yet: a lamb has no record until it lies on the
    // floor, so nothing saves it, or looks for it in the saved layout, before then.
    std::map<const engine::Node*, common::RecordPtr> _unsaved;
};

}  // namespace korvel_nursery
