/*
 * Draws the lamp after the static piece's own render, and flips `_isOpen` before running openLight
 * or closeLight, which therefore see the new state.
 */
#include "common/bases/S_baseLamp.h"

namespace common {

void S_baseLamp::onRender() {
    StaticNode::onRender();
    loadLamp();
    loadLight();
    ceilingLampEffect();
}

void S_baseLamp::lampEvent() {
    _isOpen = !_isOpen;
    if (_isOpen)
        openLight();
    else
        closeLight();
}

bool S_baseLamp::onTouchBegan2(double, double, const engine::TouchEvent&) {
    lampEvent();
    return true;
}

}  // namespace common
