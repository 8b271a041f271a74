/*
 * Makes a shop's world root before setting its floor polygon, and runs the welcome, then the
 * guide, after the base's entry hook.
 */
#include "common/layers/ShopMainLayer.h"

namespace common {

void ShopMainLayer::loadShopBgNode(double stripWidth, std::vector<engine::Vec2> poly) {
    makeWorldRoot(stripWidth);
    setFloorEdgePos(std::move(poly));
}

void ShopMainLayer::onEnterTransitionFinish() {
    BaseMainLayer::onEnterTransitionFinish();
    welcomeAndOpenDoor();
    shopGuide();
}

void ShopMainLayer::workGuideOver() {
    _isGuide = false;
    _noTouch = false;
}

}  // namespace common
