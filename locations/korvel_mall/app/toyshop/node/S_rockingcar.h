#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::toyshop {

// The spring rider: a small car on a coil spring. A character let go over the free car
// sits in it, smiles and bounces without end with the ride sound until it is picked up;
// the car then comes to rest within 0.2 s. Items and refused characters go to the floor
// in front of or behind it. A tap on the free car gives it a short bounce.
class S_rockingcar : public common::StaticNode {
public:
    static constexpr double kWidth = 204;
    static constexpr double kHeight = 285;
    static constexpr double kTime = 0.06;
    static constexpr engine::Vec2 kCarRest{98.4, 101};
    static constexpr engine::Vec2 kSeat{99, 193};
    static constexpr engine::Vec2 kAdultSeat{99, 136};
    static constexpr double kMinY = 75;
    static constexpr double kDropReach = 800;
    static constexpr double kRestTime = 0.2;
    static constexpr const char* kMountSound = "sfx26106035";
    static constexpr const char* kRideSound = "sfx26106036";
    static constexpr const char* kTapSound = "sfx26106049";
    static constexpr const char* kCarIdle = "toyshop/static/rockingcar/car1.png";
    static constexpr const char* kCarRidden = "toyshop/static/rockingcar/car2.png";

    std::string TAG() const override { return "S_rockingcar"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void workAction(common::DynamicNode& node);
    void stopWork(common::DynamicNode& node);
    void touchAction();
    // Cuts a running tap bounce short.
    void stopTouch();

    bool _isTouch = false;
    bool _isWork = false;
    zk::SoundHandle _snd = 0;
    zk::SoundHandle _workSnd = 0;
    std::shared_ptr<engine::Sprite> _spring;
    std::shared_ptr<engine::Sprite> _car;
    // The rider and its bounce.
    std::weak_ptr<engine::Node> _rider;
    engine::ActionPtr _rockingAct;

private:
    void startCycles();
};

}  // namespace korvel_mall::toyshop
