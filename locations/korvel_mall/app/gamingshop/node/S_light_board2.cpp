/*
 * Builds a sign of three lights with a particle effect and splits touches between the two. A touch
 * on a part switches it and ends there; any other touch is passed to Main from its beginning
 * through its moves to its end. _touchContent remembers which kind the current touch is, and Main
 * finds the sign through the pointer set on entering.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_light_board2.h"

#include "common/tool/Tool.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"

namespace korvel_mall::gamingshop {

void S_light_board2::ctor(const nlohmann::json& params) {
    NeonSign::ctor(params);
    _contentSizeParam = engine::Size{kWidth, kHeight};
}

void S_light_board2::loadOther() {
    NeonSign::loadOther();
    setContentSize({kWidth, kHeight});
    auto p1 = makeLight("1_1", "1", {200.53, 206.54});
    p1->_id = 1;
    auto p2 = makeLight("2_1", "2", {361.52, 203.75});
    p2->_id = 2;
    auto p3 = makeLight("3_1", "3", {46.49, 95.96});
    p3->_id = 3;
    _star = {p1, p2, p3};
    startBlink(*p2, 0, kArrowFade);
    startBlink(*p3, kSecondArrowDelay, kArrowFade);
    _particle = common::Tool::createParticle(kParticle, this, false);
    if (_particle) {
        _particle->setPosition(kWidth / 2, kHeight / 2);
        _particle->setLocalZOrder(kParticleDepth);
    }
}

void S_light_board2::onEnterTransitionFinish() {
    if (Main* main = Main::current())
        main->_lightBoard2 = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// The base switch runs first, so isLit() is asked about the state after it. The part just switched
// decides alone: if it goes dark, the effect stops even while the other two are lit.
void S_light_board2::switchLight(NeonLight& light) {
    NeonSign::switchLight(light);
    auto* ps = dynamic_cast<engine::ParticleSystem*>(_particle.get());
    if (!ps) return;
    if (light.isLit()) ps->resetSystem();
    else ps->stopSystem();
}

bool S_light_board2::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    // Cleared at each new touch; a value left from an earlier scroll would let the moves of a tap
    // on a part reach Main.
    _touchContent = false;
    if (NeonLight* part = partAt(x, y)) {
        touchPart(*part);
        touchSound(*part);
        return true;
    }
    _touchContent = true;
    if (Main* main = Main::current()) main->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_light_board2::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (!_touchContent) return;
    if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
}

void S_light_board2::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (!_touchContent) return;
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_mall::gamingshop
