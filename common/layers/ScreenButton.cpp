/*
 * Claims a touch as it begins and acts only if the finger lifts on the picture, so sliding off
 * cancels the tap.
 */
#include "common/layers/ScreenButton.h"

namespace common {

std::shared_ptr<ScreenButton> ScreenButton::create(const std::string& picture, std::function<void()> onTap) {
    auto b = std::make_shared<ScreenButton>();
    b->setPicture(picture);
    b->_onTap = std::move(onTap);
    b->setTouchEnabled(true);
    return b;
}

engine::TouchResult ScreenButton::onTouchBegan(const engine::Touch&, const engine::TouchEvent&) {
    return engine::TouchResult::Swallow;
}

void ScreenButton::onTouchEnded(const engine::Touch& touch, const engine::TouchEvent&) {
    // Calling an empty std::function would throw, hence the second test.
    if (hitTest(touch.location) && _onTap) _onTap();
}

}  // namespace common
