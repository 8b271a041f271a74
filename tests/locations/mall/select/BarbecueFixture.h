#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/render/RenderTest.h"
#include "locations/korvel_mall/app/select/machine/Barbecue.h"
#include "locations/korvel_mall/app/select/machine/BarbecueStick.h"
#include "locations/korvel_mall/app/select/machine/ItemFood.h"
#include "locations/korvel_mall/app/select/machine/ItemSeasoner.h"
#include "locations/korvel_mall/app/select/node/S_barbecue_booth.h"
#include "locations/korvel_mall/app/select/popup/PopupBarbecue.h"
#include "locations/korvel_mall/app/select/popup/ScrollViewBarbecue.h"
#include "zk/core/Class.h"

namespace bbqtest {

using korvel_mall::Barbecue;
using korvel_mall::BarbecueStick;
using korvel_mall::PopupBarbecue;
using korvel_mall::S_barbecue_booth;

// The sky garden entered on an ordinary day, with a resource root and a writable picture
// folder of its own, the world scrolled so that the barbecue booth is on screen.
class BarbecueFixture : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        test::Harness::installFrameListeners();
        zk::Globals::reset();
        zk::Analytics::reset();
        common::RoleRoster::seed();
        common::Tool::setDate(2026, 6, 1);
        engine::Director::instance().setWinSize({1280, 720});
        enterSkyGarden();
    }
    void TearDown() override {
        zk::Globals::reset();
        RenderTest::TearDown();
    }
    void enterSkyGarden() {
        h.enter("select", {{"nowIndex", 4}});
        h.wait(0.1);
        if (booth()) {
            const engine::Vec2 c = h.centreOf(*booth());
            h.root()->setPositionX(h.root()->getPositionX() - (c.x - 640));
        }
    }

    static korvel_mall::Main* main() { return korvel_mall::Main::current(); }
    S_barbecue_booth* booth() { return h.as<S_barbecue_booth>("S_barbecue_machine"); }
    static PopupBarbecue* popup() {
        return main() ? dynamic_cast<PopupBarbecue*>(main()->_popup.lock().get()) : nullptr;
    }
    // Taps the booth and waits until both bars are in and the food bar takes touches.
    PopupBarbecue* openPopup() {
        if (!booth()) return nullptr;
        h.tap(h.centreOf(*booth()));
        h.wait(1.5);
        return popup();
    }
    // A food of the id made the way the food bar makes it, put on skewer n (from 1), and
    // left to settle.
    Barbecue* putFood(int id, int stick, double settle = 0.8) {
        PopupBarbecue* p = popup();
        if (!p) return nullptr;
        auto food = zk::create<Barbecue>({{"id", id}, {"imgName", std::string(Barbecue::kFoodPrefix) + std::to_string(id) + "_1.png"},
                                          {"imgNum", Barbecue::frameCount(id)}});
        food->setPopup(*p);
        p->addChild(food, 999);
        food->setPosition(p->convertToNodeSpace(h.centreOf(*p->_stickList[static_cast<std::size_t>(stick - 1)])));
        food->addMoveNodeToStick(*p->_stickList[static_cast<std::size_t>(stick - 1)]);
        h.wait(settle);
        return food.get();
    }
    static int plays(const std::string& id) { return static_cast<int>(playTimes(id).size()); }
    // When the sound was started, on the sound service's clock.
    static std::vector<double> playTimes(const std::string& id) {
        std::vector<double> out;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) out.push_back(e.time);
        return out;
    }

    test::Harness h{hubtest::opener()};
};

}  // namespace bbqtest
