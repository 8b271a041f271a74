#pragma once

#include <memory>
#include <string>
#include <vector>

#include "locations/korvel_mall/app/select/node/SkyBody.h"

namespace korvel_mall {

// The moon of the sky garden: it rocks behind its small cloud with a pulsing glow and,
// while it is up, lights six twinkling points around it. A tap sends it down and brings
// the day back.
class S_moon : public SkyBody {
public:
    static constexpr int kPointZ = -9999;
    static inline const engine::Vec2 kCloudOffset{23, -54};
    // The six points, in world units.
    static inline const engine::Vec2 kPoints[6] = {{2682, 503}, {2536, 491}, {2517, 415},
                                                   {2506, 451}, {2444, 474}, {2681, 442}};

    std::string TAG() const override { return "S_moon"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void enter() override;
    void loadCloud();
    void loadShine();
    void loadLightPoint();
    void lightPointAction();
    void lightPointStop();

    std::shared_ptr<engine::Sprite> _cloud;
    engine::Vec2 _cloudEnterPos;
    engine::Vec2 _cloudLeavePos;
    std::shared_ptr<engine::Sprite> _shine;
    std::vector<std::shared_ptr<engine::Sprite>> _lightPoint;

protected:
    std::string endingTime() const override { return "night"; }
    std::string beginningTime() const override { return "day"; }
    void fallen() override;
    void risen() override { loadLightPoint(); }
};

}  // namespace korvel_mall
