#pragma once

#include <memory>
#include <string>

#include "locations/korvel_mall/app/gamingshop/node/light/NeonSign.h"

namespace korvel_mall::gamingshop {

// The neon sign of the second screen: three parts (two blinking arrows) and a glow
// effect that stops when a part goes dark and starts again when one comes on. A touch
// outside the parts scrolls the scene; the mole attack machine hands it the touches
// that miss its own picture.
class S_light_board2 : public NeonSign {
public:
    static constexpr double kWidth = 420, kHeight = 344;
    static constexpr double kArrowFade = 0.2;
    static constexpr double kSecondArrowDelay = 0.3;
    static constexpr double kParticleDepth = 500;
    static constexpr const char* kParticle = "game_deng";

    std::string TAG() const override { return "S_light_board2"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    void switchLight(NeonLight& light) override;

    std::shared_ptr<engine::Node> _particle;
    bool _touchContent = false;

protected:
    std::string folder() const override { return "gamingshop/background/1/neon2/"; }
};

}  // namespace korvel_mall::gamingshop
