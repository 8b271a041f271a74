#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// The park's sun: it turns slowly in the sky with pulsing beams by day. A tap sends it
// down behind the horizon, turns the park to night and calls the moon up; the moon's
// tap calls it back (enter). Takes no drops.
class S_sun : public common::StaticNode {
public:
    std::string TAG() const override { return "S_sun"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override {}
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // Rises from its leave position back into the sky.
    void enter();
    // Makes the sunbeams with the halo and its glint.
    void loadSunshine();
    // One 1/30 s step of the endless motion.
    void step();

    static constexpr double kBehindSkyZ = -20000;
    static constexpr double kSkyZ = -10000;
    static constexpr double kGlide = 0.5;
    static constexpr double kRise = 1;

    bool _isTouch = false;
    engine::Vec2 _enterPos;
    engine::Vec2 _leavePos;
    std::shared_ptr<engine::Sprite> _back_shine;
    std::shared_ptr<engine::Sprite> _shine;
    std::shared_ptr<engine::Sprite> _sun_halo_1;
    double _turn = 0;
    double _shineOpacity = 15;
    double _shineStep = 0.5;
    double _haloOffset = 0;
    double _haloStep = 0.334;
};

}  // namespace korvel_mermaidpark
