/*
 * Supplies the arcade's fixed preload list and offers the back key to an open popup before the
 * shell scene gets it.
 */
#include "locations/korvel_mall/app/gamingshop/scene/GamingshopScene.h"

#include "common/layers/BaseMainLayer.h"
#include "common/layers/Closable.h"
#include "startup/PreloadList.h"

namespace korvel_mall {

// The total is 11 single pictures, 3 patterns over the numbers 2 to 5 (12) and 2 patterns over 1
// to 8 (16), 39 in all. The static list outlives the call, so the returned reference stays valid.
const std::vector<common::PreloadEntry>& GamingshopScene::getResourcesInfos() const {
    // The list never changes: it is made once.
    static const std::vector<common::PreloadEntry> kList = startup::PreloadList()
        .images({"gamingshop/background/1/floor/1", "gamingshop/background/1/floor/2",
                 "gamingshop/background/1/juice_light", "gamingshop/background/floor",
                 "gamingshop/static/basketball_machine/base", "gamingshop/static/mole_attack/base",
                 "gamingshop/static/moto/base", "gamingshop/static/prizewheel/wheel", "gamingshop/static/door/base",
                 "gamingshop/static/door/bg", "gamingshop/static/juiceshop/cabinet"})
        .images(2, 5,
                {{"gamingshop/background/bg", ""},
                 {"gamingshop/background/1/neon/", ""},
                 {"gamingshop/background/1/neon/", "_1"}})
        .images(1, 8, {{"gamingshop/static/lightgrid/", ""}, {"gamingshop/static/lightgrid/", "_1"}})
        .build();
    return kList;
}

void GamingshopScene::onKeypadBackHandler() {
    if (common::BaseMainLayer* main = getMainLayer()) {
        // The shared pointer keeps the popup alive until onCloseButton has returned, even if
        // closing drops its other owners.
        std::shared_ptr<engine::Node> popup = main->_popup.lock();
        // A popup that was already released is not asked: the key goes on to the button layer.
        if (popup && !popup->isCleanedUp()) {
            // A live popup that is not Closable does not take the key; it falls through to the
            // shell scene.
            if (auto* closable = dynamic_cast<common::Closable*>(popup.get())) {
                closable->onCloseButton();
                return;
            }
        }
    }
    startup::ShellScene::onKeypadBackHandler();
}

}  // namespace korvel_mall
