#pragma once

#include "../ShopFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "zk/services/DeviceClock.h"

namespace toyshoptest {

using korvel_mall::toyshop::Main;

// The toy shop entered through the router, at a fixed wall-clock time; the introductory
// guide is marked as seen unless a test asks for a first visit.
class ToyshopTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        zk::DeviceClock::set(10, 10);
    }
    void TearDown() override {
        zk::DeviceClock::clear();
        ShopTest::TearDown();
    }
    void enter(bool firstVisit = false, nlohmann::json params = nlohmann::json::object()) {
        setNumber("korvel_mall", false, Main::kFirstEnterKey, firstVisit ? 1 : 2);
        h.enter("toyshop", params);
    }
    // Leaves the shop and enters it again (not a first visit).
    void reenter() {
        h.leave();
        enter();
    }
    Main* main() const { return Main::current(); }
};

}  // namespace toyshoptest
