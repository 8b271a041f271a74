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
    // The base's hook, the welcome and the door, then the shop's introductory guide
    // (shopGuide) when the shop has one.
    void onEnterTransitionFinish() override;

    // --- the introductory guide ---
    // Where a shop starts its guide at the end of the entry (none by default); a shop that
    // starts one sets _isGuide and the world takes no touches until workGuideOver.
    virtual void shopGuide() {}
    // The guide's last step: _isGuide cleared and the world takes touches again.
    void workGuideOver();
    bool _isGuide = false;
};

// The name the shops' layers use for their base.
using ZIMO_LAYER = ShopMainLayer;

}  // namespace common
