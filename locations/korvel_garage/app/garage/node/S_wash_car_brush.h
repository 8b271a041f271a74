#pragma once

#include <array>
#include <memory>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_garage/app/garage/node/NearbyVehicles.h"

namespace korvel_garage {

// The wash bay's robot brush arm: three segments on a base with a sponge brush at the
// end. The child drags the brush within a fixed region; while it is held the sponge
// turns and scrubs the vehicle under it every 0.28 s, and the segments follow the brush.
// The brush stays where it was let go (brushPos, saved), also on the next visit.
class S_wash_car_brush : public common::StaticNode {
public:
    static constexpr engine::Size kSize{1600, 520};
    static constexpr engine::Vec2 kDefaultBrush{640, 410};
    static constexpr double kTick = 0.28;
    static constexpr double kReach = 120;
    static constexpr double kMinMove = 10;
    static constexpr double kJointY = 152;
    static constexpr const char* kSound = "sfx26119023";

    std::string TAG() const override { return "S_wash_car_brush"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;

    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    // Where a touch point (in the piece's space) puts the brush.
    static engine::Vec2 dragRegion(engine::Vec2 p);
    // One arm update; one scrub tick.
    void checkArm();
    void brush();
    bool armUpdating() const { return _armSch != nullptr; }
    bool scrubbing() const { return _haveSc; }

    engine::SpritePtr _base;
    std::array<engine::SpritePtr, 3> _arm;
    engine::SpritePtr _brush;
    engine::SpritePtr _sponge;
    std::shared_ptr<engine::ParticleSystem> _particle;
    bool _hasParticle = false;
    engine::Vec2 _brushPos = kDefaultBrush;
    NearbyVehicles _areaCarTbl{0};

private:
    void brushAct();
    void stopBrushAct();
    void openBrushSc();
    void stopSc();
    void openArmScheduler();
    void closeArmScheduler();
    void moveParticle();
    engine::ActionPtr _brushAction;
    int _workSound = 0;
    bool _haveSc = false;
    engine::ActionPtr _scAtion;
    engine::ActionPtr _armSch;
    int _scrubs = 0;
};

}  // namespace korvel_garage
