/*
 * Wobbles on a tap around the scale stored by loadOther, hands drags to the main layer and sends
 * drops to the floor. loadOther has to run once the piece has its resting scale and before the
 * first tap, because each wobble starts from and ends at the stored values.
 */
#include "common/bases/S_baseCarpet.h"

#include "common/layers/BaseMainLayer.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "zk/actions/A.h"

namespace common {

void S_baseCarpet::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    _amplitude = Params::number(params, "amplitude", kDefaultAmplitude);
}

void S_baseCarpet::loadOther() {
    _restScaleX = getScaleX();
    _restScaleY = getScaleY();
}

// A wobble started while one runs starts again from the rest size.
bool S_baseCarpet::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_wobbleAct) stopAction(_wobbleAct);
    setScale(_restScaleX, _restScaleY);
    // With amplitude 0.1 and a rest scale of 1 the carpet becomes 1.1 wide and 0.9 high, then
    // returns, 0.1 seconds each way.
    _wobbleAct = zk::A::line({{"scaleTo", kWobbleTime, _restScaleX * (1 + _amplitude), _restScaleY * (1 - _amplitude)},
                              {"scaleTo", kWobbleTime, _restScaleX, _restScaleY}})
                     .at(this);
    changeTouchState();
    if (_isBright) loadParticle();
    return true;
}

void S_baseCarpet::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    // The carpet has taken the touch, so its moves are passed on here; without a main layer they
    // are dropped.
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) layer->touchSuperRootNodeMove(x, y, touches, this);
}

void S_baseCarpet::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) layer->touchSuperRootNodeEnd(x, y, touches, this);
}

void S_baseCarpet::loadParticle() {
    auto p = Tool::createParticle(kParticle, this);
    p->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    p->setLocalZOrder(kParticleDepth);
}

bool S_baseCarpet::staticJudgeNode(DynamicNode& node, bool) {
    placeFloor(node, 0, true);
    return true;
}

}  // namespace common
