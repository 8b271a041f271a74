/*
 * Turns the drag of a knob into a pattern size. onTouchBegan claims one touch by its id in
 * _finger, onTouchMoved follows only that touch and sends the size to the popup, and onTouchEnded
 * frees it; -1 means no touch is held.
 */
#include "locations/korvel_mall/app/beautyroom/popup/P_slideBar.h"

#include <algorithm>

#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"
#include "zk/geometry/ND.h"

namespace korvel_mall::beautyroom {

std::shared_ptr<P_slideBar> P_slideBar::create(PopupNail& popup) {
    auto bar = zk::create<P_slideBar>(nlohmann::json::object());
    if (bar) bar->_popup = std::static_pointer_cast<PopupNail>(popup.shared_from_this());
    return bar;
}

void P_slideBar::ctor(const nlohmann::json& params) {
    zk::Class<engine::Node>::ctor(params);
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
}

void P_slideBar::onRender() {
    zk::Class<engine::Node>::onRender();
    _track = engine::Sprite::create(kTrack);
    const engine::Size size = _track->getContentSize();
    setContentSize(size);
    _track->setPosition(size.width / 2, size.height / 2);
    addChild(_track, 0);
    _btn = engine::Sprite::create(kKnob);
    _btn->setPosition(size.width / 2, size.height / 2);
    addChild(_btn, 1);
}

double P_slideBar::scaleAt(double knobX) const {
    // On a track 200 wide, a knob at 50 gives 0.5 + 1 * 0.25 = 0.75. A width of zero gives 1
    // rather than a division by zero.
    const double w = getContentSize().width;
    if (w <= 0) return 1;
    return kMinScale + (kMaxScale - kMinScale) * std::clamp(knobX / w, 0.0, 1.0);
}

bool P_slideBar::hitTest(const engine::Vec2& worldPoint) const {
    return zk::ND::isPointInNode(*this, worldPoint.x, worldPoint.y) ||
           (_btn && zk::ND::isPointInNode(*_btn, worldPoint.x, worldPoint.y));
}

int P_slideBar::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    // Only the knob starts a drag; a tap on the bare track is let through, and so is a second
    // touch during a drag.
    if (_finger >= 0 || !_btn || !zk::ND::isPointInNode(*_btn, x, y)) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    _finger = touches.idAt({x, y});
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void P_slideBar::onTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger) return;
    const double w = getContentSize().width;
    // The knob stops at the track's ends even when the touch goes past them.
    const double knobX = std::clamp(convertToNodeSpace({x, y}).x, 0.0, w);
    _btn->setPositionX(knobX);
    if (auto popup = _popup.lock()) popup->setPatternScale(scaleAt(knobX));
}

void P_slideBar::onTouchEnded(double x, double y, const engine::TouchEvent& touches) {
    if (_finger >= 0 && touches.idAt({x, y}) == _finger) _finger = -1;
}

}  // namespace korvel_mall::beautyroom
