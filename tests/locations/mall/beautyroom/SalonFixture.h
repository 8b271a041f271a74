#pragma once

#include <algorithm>
#include <string>

#include "../ShopFixture.h"
#include "common/popups/BaseScrollview.h"
#include "common/popups/TabButton.h"
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"
#include "locations/korvel_mall/app/beautyroom/popup/Finger.h"
#include "locations/korvel_mall/app/beautyroom/popup/Hand.h"
#include "locations/korvel_mall/app/beautyroom/popup/ItemNail.h"
#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"
#include "zk/services/Analytics.h"

namespace salontest {

using korvel_mall::beautyroom::Finger;
using korvel_mall::beautyroom::ItemNail;
using korvel_mall::beautyroom::Main;
using korvel_mall::beautyroom::PopupNail;

// The salon entered as the game enters it, with helpers to open nail painting and play
// in it through touches at screen points.
class SalonTest : public shoptest::ShopTest {
protected:
    Main* main() const { return Main::current(); }
    static int events(const std::string& name) {
        const auto names = zk::Analytics::instance().names(zk::Analytics::Kind::Event);
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Opens nail painting and waits until the frame is in.
    PopupNail* openNail() {
        main()->loadNailPopup();
        h.wait(0.5);
        return main()->_nailPopup.get();
    }
    static engine::Vec2 centre(const engine::Node& n) { return n.getWorldBoundingBox().center(); }
    // A tap on finger i of the hand, then the rise and the panel.
    Finger* chooseFinger(PopupNail& popup, int i) {
        h.tap(centre(*popup._hand->_fingers[static_cast<std::size_t>(i - 1)]));
        h.wait(1);
        return popup._finger.get();
    }
    // A press on the tab of a tool and the press's end.
    void pressTab(PopupNail& popup, int tool) {
        h.tap(centre(*popup._uis[static_cast<std::size_t>(tool - 1)]));
        h.wait(0.3);
    }
    static ItemNail* cell(PopupNail& popup, int tool, int id) {
        auto* bar = popup.bar(tool);
        return bar ? static_cast<ItemNail*>(bar->_items[static_cast<std::size_t>(id - 1)].get()) : nullptr;
    }
    // The screen middle of the nail on the rising finger.
    static engine::Vec2 nailCentre(const Finger& f) { return centre(*f._nail); }
};

}  // namespace salontest
