#pragma once

#include <string>

#include "locations/korvel_mall/app/gamingshop/node/light/NeonSign.h"

namespace korvel_mall::gamingshop {

// The neon sign of the first screen: a body, a bar, two blinking arrows and a figure
// with running dots. A tap on a part switches it; a tap elsewhere on the body's picture
// switches the body and hands every part the body's state first, so they all
// end up as the body does.
class S_light_board : public NeonSign {
public:
    static constexpr double kWidth = 200, kHeight = 420;
    static constexpr double kArrowFade = 0.15;
    static constexpr double kSecondArrowDelay = 0.15;
    static constexpr double kDotStep = 0.5;
    static constexpr double kDotIn = 0.1, kDotHold = 0.3, kDotOut = 0.1;

    std::string TAG() const override { return "S_light_board"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void loadPacMan();
    void touchMainBody();
    // Whether a screen point falls on the body's plain or lit picture.
    bool onBody(double x, double y) const;
    void stopLightWatingAct(NeonLight& part) override;

    NeonLightPtr _body;
    NeonLightPtr _pacMan;

protected:
    std::string folder() const override { return "gamingshop/background/1/neon/"; }
};

}  // namespace korvel_mall::gamingshop
