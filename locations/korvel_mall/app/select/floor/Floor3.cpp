/*
 * Builds a floor from two kinds of shop front: the salon goes in by registered name through
 * addFloorObject, while the restaurant and dessert shop are created directly and added to the
 * root. The stored renovation number is read once during loadNodes, so a later change needs a new
 * build to show.
 */
#include "locations/korvel_mall/app/select/floor/Floor3.h"

#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"
#include "locations/korvel_mall/app/select/node/Dessertshop.h"
#include "locations/korvel_mall/app/select/node/Restaurant.h"
#include "zk/store/Store.h"

namespace korvel_mall {

void Floor3::loadNodes() {
    addFloorPicture({"select/1.png", {0, 0}, {0, 0}, -8000, 1.408, 1.408});
    for (int i = 1; i <= 10; ++i) addFloorPicture({"select/floor.png", {0, 0}, {440.0 + 327 * (i - 1), 0}, -10000, 1.3, 1.3});
    // Only a value of exactly 1 closes the salon. A missing key or an empty result counts as 0 and
    // gives the open front.
    const bool renovation = zk::ST().getNumber(kRenovationKey, 0).value_or(0) == 1;
    // The salon's front stands under its awning (at x 2043), around the salon door at 2349.5.
    addFloorObject({{"node", renovation ? "S_shopBarber" : "Beautyroom"},
                    {"params", {{"position", {2000, 212}}, {"pos", {2000, 212}}, {"anchor", {0, 0}}, {"z", -8000}}}});
    // The picture fronts, left of the salon: the restaurant around its door at x 1466,
    // then the dessert shop.
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    // Only the two picture fronts depend on this root; the wall, tiles and salon have already been
    // requested above.
    if (!root) return;
    struct Front {
        std::shared_ptr<PictureFront> front;
        engine::Vec2 pos;
    };
    const engine::Vec2 restaurant{1200, 212};
    const engine::Vec2 dessert{1720, 212};
    // Both fronts are created before the loop body runs, and one that fails to create is skipped
    // without dropping the other. With the anchor at the lower left, the position is the front's
    // corner, not its middle.
    for (const Front& f : {Front{zk::create<Restaurant>({{"pos", {restaurant.x, restaurant.y}}}), restaurant},
                           Front{zk::create<Dessertshop>({{"pos", {dessert.x, dessert.y}}}), dessert}}) {
        if (!f.front) continue;
        f.front->setAnchorPoint({0, 0});
        f.front->setPosition(f.pos);
        root->addChild(f.front, -8000);
    }
}

std::vector<engine::Vec2> Floor3::getFloorEdgePos() const {
    return {{20, 0}, {80, 282}, {390, 282}, {440, 226}, {3683, 226}, {3733, 0}};
}

std::vector<common::BufferScreen> Floor3::getBufferInfo() {
    return {{{78, -16}, 1, -8000}, {{-110, 0}, 1.01, -8000}};
}

}  // namespace korvel_mall
