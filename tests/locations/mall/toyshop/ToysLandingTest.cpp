#include <cmath>

#include "ToyshopFixture.h"
#include "locations/korvel_mall/app/toyshop/node/D_ballon.h"
#include "locations/korvel_mall/app/toyshop/node/D_toy.h"
#include "locations/korvel_mall/app/toyshop/node/S_dinosaurdoll.h"
#include "locations/korvel_mall/app/toyshop/node/S_inflater.h"

// The toy shop's spat toys and balloons played by touch: a toy the doll spits lands with
// its sound and its wind-up key whirrs; a toy let go by a finger lands with its sound;
// a pumped balloon taken off the pump and let go lies on the next visit where and as
// tilted as it was left.
namespace {

using korvel_mall::toyshop::D_ballon;
using korvel_mall::toyshop::D_toy;
using korvel_mall::toyshop::S_dinosaurdoll;
using korvel_mall::toyshop::S_inflater;

class ToysLandingTest : public toyshoptest::ToyshopTest {
protected:
    void SetUp() override {
        ToyshopTest::SetUp();
        enter();
        h.wait(0.3);
        hideBar();
    }
    void comeBack() {
        leaveForGood();
        enter();
        h.wait(0.3);
        hideBar();
    }
    D_ballon* lastBallon() const {
        return main()->_ballons.empty() ? nullptr : dynamic_cast<D_ballon*>(main()->_ballons.back().lock().get());
    }
};

TEST_F(ToysLandingTest, ASpatToyLandsWithItsSoundAndItsKeyWhirrs) {
    auto* doll = h.as<S_dinosaurdoll>("S_dinosaurdoll");
    show(*doll);
    h.tap(reach(*doll));
    h.wait(0.5);
    auto toy = std::dynamic_pointer_cast<D_toy>(doll->_gift.lock());
    ASSERT_NE(toy, nullptr);
    ASSERT_NE(toy->_view, nullptr);
    h.wait(0.2 + S_dinosaurdoll::kFlightTime);
    EXPECT_EQ(plays(D_toy::landSound(toy->_tag)), 1);
    // The key turns all the time; after the landing hop it whirrs four times as fast and
    // springs out and back.
    const double before = toy->_view->getRotation();
    h.wait(0.1);
    const double idleTurn = toy->_view->getRotation() - before;
    EXPECT_GT(idleTurn, 0);
    h.wait(0.15);
    EXPECT_EQ(toy->_toyActions, 1);
    const double whirrFrom = toy->_view->getRotation();
    h.wait(D_toy::kWiggleTime / 3);
    EXPECT_GT(toy->_view->getScaleX(), 1.2);
    EXPECT_GT(toy->_view->getRotation() - whirrFrom, 3 * idleTurn * (D_toy::kWiggleTime / 3) / 0.1);
    h.wait(D_toy::kWiggleTime);
    EXPECT_DOUBLE_EQ(toy->_view->getScaleX(), 1);

    // A finger lifts it and lets it go on the floor: it lands with its sound again.
    carry(*toy, reach(*toy) + engine::Vec2{150, 0}, 1.2);
    EXPECT_EQ(toy->getParent(), h.root());
    EXPECT_EQ(plays(D_toy::landSound(toy->_tag)), 2);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(ToysLandingTest, APumpedBalloonLetGoKeepsItsTiltAndPlaceOverVisits) {
    auto* pump = h.as<S_inflater>("S_inflater");
    show(*pump);
    h.tap(reach(*pump));
    h.wait(1.5);
    D_ballon* ballon = lastBallon();
    ASSERT_NE(ballon, nullptr);
    ASSERT_EQ(ballon->getParent(), pump);
    // Onto the floor to the pump's left, clear of the ball pit.
    carry(*ballon, reach(*ballon) + engine::Vec2{-260, -120}, 1.2);
    ASSERT_EQ(ballon->getParent(), h.root());
    EXPECT_EQ(plays(D_ballon::kLandSound), 1);
    const double tilt = ballon->getRotation();
    EXPECT_DOUBLE_EQ(tilt, S_inflater::kBallonAngle);
    const engine::Vec2 at = ballon->getPosition();
    const int kind = ballon->_tag;
    comeBack();
    const D_ballon* again = nullptr;
    for (const auto& w : main()->_ballons)
        if (auto* b = dynamic_cast<D_ballon*>(w.lock().get()); b && b->getParent() == h.root()) again = b;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->_tag, kind);
    EXPECT_DOUBLE_EQ(again->getRotation(), tilt);
    EXPECT_NEAR(again->getPositionX(), at.x, 1e-6);
    EXPECT_NEAR(again->getPositionY(), at.y, 1e-6);
}

}  // namespace
