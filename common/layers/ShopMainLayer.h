#pragma once

#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"

namespace common {

// The main-layer base of the mall shops built on the shop frame (the restaurant, the
// beauty salon, the toy shop): a scrolling strip of the shop's width as world root with
// its walkable floor, and at the end of the entry the shops' welcome voice (not after a
// reset) and the door opening. The supermarket calls the same steps from BaseMainLayer.
class ShopMainLayer : public BaseMainLayer {
public:
    std::string TAG() const override { return "ShopMainLayer"; }

    // The world root stripWidth unscaled units wide (myWidth = floor(width x scale),
    // minX = screen width - myWidth, maxX 0), then the floor polygon.
    void loadShopBgNode(double stripWidth, std::vector<engine::Vec2> poly);
    // The base's hook, then the welcome and the door.
    void onEnterTransitionFinish() override;
};

// The name the shops' layers use for their base.
using ZIMO_LAYER = ShopMainLayer;

}  // namespace common
