#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace common {
class RoleNode;
class S_normal;
}  // namespace common

namespace korvel_nursery {

// The nursery's baby bed in three styles (tag): 1 a wheeled bed with a canopy and two
// curtains, 2 a wheeled bed with a lamp above it, 3 a rocking cradle. One baby at a time
// lies in it under its quilt and a few small items fit at its foot; the curtains close
// the first bed to drops, the lamp lights while a baby lies in the second, the cradle
// rocks with a lullaby while a baby lies in it and swings when tapped.
//
// Positions are the bed's own units, origin at its lower-left corner.
class S_bed1 : public common::StaticNode {
public:
    static constexpr int kCurtained = 1, kLampBed = 2, kCradle = 3;
    static constexpr int kOpen = 1, kClosed = 2;
    struct Box {
        double x, y, w, h;
    };
    // The drop box of each style.
    static constexpr std::array<Box, 3> kDropBoxes{{{26.8, 40, 130, 60}, {24.2, 38.4, 130, 60}, {41.8, 74.1, 130, 60}}};
    static constexpr int kMaxItemsForBaby = 4;
    static constexpr int kMaxChildren = 10;
    static constexpr double kMaskWidth = 200;
    static constexpr double kCradleExtraWidth = 20;

    std::string TAG() const override { return "S_bed1"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    const Box& dropBox() const { return kDropBoxes[static_cast<std::size_t>(_tag - 1)]; }
    void bedPlaceRole(common::RoleNode& role, bool noSnd = false);
    void changeQuilt(common::DynamicNode& node, double disX = 10);
    void workAction(common::DynamicNode& node);
    void stopWork(common::DynamicNode& node);
    void cartPlaceFloorAction();
    // Where a node the bed does not keep lands on the floor in front of it.
    engine::Vec2 confirmPos(const common::DynamicNode& node) const;
    void touchEvent();
    void open();
    void close(bool noSnd = false);
    bool isRocking() const { return _workAct != nullptr; }

    // _status: 1 while a baby sleeps in the bed, else 0.
    int _curtainStatus = kOpen;
    int _bedStatus = 1;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _quilt, _shadow, _moon;
    std::array<std::shared_ptr<engine::Sprite>, 2> _curtainTbl;
    std::shared_ptr<engine::Sprite> _wheel1_1, _wheel2_1;
    std::shared_ptr<common::S_normal> _mask;
    std::shared_ptr<engine::ParticleSystem> _particle;
    zk::SoundHandle _snd = zk::kEmptySoundHandle;
    engine::ActionPtr _workAct;

private:
    void loadStyle1();
    void loadStyle2();
    void loadStyle3();
    void loadMask();
    void loadParticle();
    void workAction3();
    void stopWork3();
    void stopSnd();
    int itemsInBed() const;
    common::RoleNode* babyInBed() const;
    std::shared_ptr<engine::Sprite> picture(const std::string& name, engine::Vec2 pos, double z,
                                            engine::Vec2 anchor = {0.5, 0.5});
    void flipMoon(bool endMirrored);
    void playCurtains(bool closing);
};

}  // namespace korvel_nursery
