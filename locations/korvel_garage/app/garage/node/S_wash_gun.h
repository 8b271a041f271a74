#pragma once

#include <memory>

#include "common/objects/StaticNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "zk/geometry/UPoint.h"
#include "locations/korvel_garage/app/garage/node/NearbyVehicles.h"

namespace korvel_garage {

// The wash bay's hand water gun: it rests in a holder on the wall, tied to it by a hose.
// Held, it sprays and washes the vehicle under its water point every 0.1 s, and stays
// within the hose's reach (90 left, 750 right of the wall point, in world units); let go,
// it jumps back into its holder. Its category is the fuel nozzle's, "s_oiling_gun".
class S_wash_gun : public common::StaticNode {
public:
    static constexpr const char* kCategory = "s_oiling_gun";
    static constexpr engine::Vec2 kWallPoint{3700, 39};
    static constexpr double kRestZ = 102;
    static constexpr double kHeldZ = 10000;
    static constexpr double kReachLeft = 90;
    static constexpr double kReachRight = 750;
    static constexpr double kTick = 0.1;
    static constexpr double kReach = 120;
    static constexpr const char* kSpraySound = "sfx26119040";
    static constexpr const char* kPickSound = "sfx26119007";
    static constexpr const char* kPutSound = "sfx26119008";

    std::string TAG() const override { return "S_wash_gun"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override {}
    engine::Rect getInteractiveBox() const override { return getCascadeBoundingBox(); }

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    void startSpray();
    void stopSpray();
    void recoverInit();
    void playClickSound(int id);
    // One wash tick, one reach check, one hose redraw.
    void washTick();
    void checkCrash();
    void updateLine();
    engine::Vec2 wallScreenPoint() const;
    bool held() const { return _hasOpenCheck; }

    engine::SpritePtr _gun2;
    engine::NodePtr _waterJudgeNode;
    std::shared_ptr<engine::ParticleSystem> _particle;
    bool _hasParticle = false;
    engine::SpritePtr _hoseEnd;
    engine::SpritePtr _dot2;
    engine::DrawNodePtr _line;
    NearbyVehicles _areaCarTbl{0};

private:
    // The hose as last drawn into _line; a frame that would draw the same line leaves it.
    zk::UPoint::BezierLine _drawnLine;
    bool _haveSc = false;
    engine::ActionPtr _scAtion;
    bool _hasOpenCheck = false;
    engine::ActionPtr _checkCrashAction;
    bool _isPlaySound = false;
    int _workSnd = 0;
    engine::Vec2 _hoseEndPoint;
};

}  // namespace korvel_garage
