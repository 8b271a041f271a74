/*
 * Lets the salon's layer find its curtains without searching for them.
 */
#include "locations/korvel_mall/app/beautyroom/node/S_shampoo_curtain.h"

#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"

namespace korvel_mall::beautyroom {

void S_shampoo_curtain::loadOther() {
    common::GenericStatic::loadOther();
    // The list holds weak references, so it does not keep a curtain alive. With no salon running,
    // the curtain is built but joins no list.
    if (Main* main = Main::current())
        main->_shampooCurtains.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

}  // namespace korvel_mall::beautyroom
