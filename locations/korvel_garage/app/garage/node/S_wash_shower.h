#pragma once

#include <memory>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_garage/app/garage/node/NearbyVehicles.h"

namespace korvel_garage {

class D_vehicle;

// The wash bay's overhead shower: a nozzle on a rail above the bay. In water mode (1) it
// rinses the foam off the vehicles under it and splashes them, in foam mode (2) it foams
// them, one work tick every 0.45 s; the console sets the mode and drives the nozzle
// along the rail, and a finger can drag it. The mode is not saved here (the console's
// status restores it); the nozzle starts every visit in the middle of the rail.
class S_wash_shower : public common::StaticNode {
public:
    static constexpr engine::Size kSize{900, 100};
    static constexpr int kIdle = 0;
    static constexpr int kWater = 1;
    static constexpr int kFoam = 2;
    static constexpr double kTick = 0.45;
    static constexpr double kReach = 120;
    static constexpr int kFoamCount = 40;
    static constexpr const char* kGrabSound = "sfx26119042";
    static constexpr const char* kWaterSound = "sfx26119041";
    static constexpr const char* kFoamSound = "sfx26119043";

    std::string TAG() const override { return "S_wash_shower"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    void startSpray();
    void stopSpray();
    void startFoam();
    void stopFoam();
    void moveShower(double dir);
    // One work tick.
    void work();

    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;

    double nozzleScreenX() const;
    bool working() const { return _haveSc; }
    bool soundPlaying() const { return _isPlaySound; }
    D_vehicle* waterCar() const { return _waterCar.lock().get(); }

    engine::SpritePtr _washPole;
    engine::SpritePtr _shower;
    std::shared_ptr<engine::ParticleSystem> _particle;
    std::shared_ptr<engine::ParticleSystem> _bubblePar;
    bool _hasParticle = false;
    bool _hasBubblePar = false;
    NearbyVehicles _areaCarTbl{5};
    double _intervalLength = 0;
    std::weak_ptr<D_vehicle> _waterCar;
    double _touchX = 0;

private:
    void openWorkSc();
    void stopWorkSc();
    void playWorkSnd();
    void stopPlayWorkSnd();
    bool _haveSc = false;
    engine::ActionPtr _scAction;
    engine::ActionPtr _effectAction;
    bool _isPlaySound = false;
    int _workSnd = 0;
};

}  // namespace korvel_garage
