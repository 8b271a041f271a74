/*
 * Gives the base wrapping stack its three sheet pictures and their places, and hands the parent
 * counter a pointer to itself while loading.
 */
#include "locations/korvel_mall/app/toyshop/node/S_packingpaper.h"

#include "locations/korvel_mall/app/toyshop/node/S_cashier.h"

namespace korvel_mall::toyshop {

void S_packingpaper::loadOther() {
    if (auto* counter = dynamic_cast<S_cashier*>(getParent()))
        counter->_packingPaper = std::static_pointer_cast<common::S_basePackingpaper>(shared_from_this());
    setContentSize({160, 100});
    common::S_basePackingpaper::loadOther();
}

std::vector<std::string> S_packingpaper::paperPictures() const {
    return {"toyshop/static/cashier/1.png", "toyshop/static/cashier/2.png", "toyshop/static/cashier/3.png"};
}

// Three points to go with the three pictures of paperPictures; change both lists together.
std::vector<engine::Vec2> S_packingpaper::paperPoints() const { return {{50.4, 51.0}, {71.7, 49.9}, {110.3, 44.5}}; }

}  // namespace korvel_mall::toyshop
