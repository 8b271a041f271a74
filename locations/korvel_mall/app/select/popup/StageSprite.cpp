/*
 * Hands each touch to the function set for it, together with the sprite itself, so one function
 * can serve many sprites. Without a began function the touch is declined unswallowed; without
 * moved or ended nothing happens.
 */
#include "locations/korvel_mall/app/select/popup/StageSprite.h"

namespace korvel_mall {

std::shared_ptr<StageSprite> StageSprite::create(const std::string& picture) {
    auto sprite = std::make_shared<StageSprite>();
    sprite->setPicture(picture);
    sprite->bindTouch();
    return sprite;
}

int StageSprite::onTouchBegan(double x, double y, const engine::TouchEvent&) {
    return began ? began(*this, x, y) : zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
}

void StageSprite::onTouchMoved(double x, double y, const engine::TouchEvent&) {
    if (moved) moved(*this, x, y);
}

void StageSprite::onTouchEnded(double x, double y, const engine::TouchEvent&) {
    if (ended) ended(*this, x, y);
}

}  // namespace korvel_mall
