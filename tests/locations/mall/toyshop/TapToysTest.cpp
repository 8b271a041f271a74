/*
 * Plays the shop's toys that answer to a tap: the dinosaur doll that spits toys or breathes
 * bursts, the chime, and the pump that makes balloons. Most tests call onTouchBegan2 directly, tap
 * again while the toy is still busy to see that nothing restarts, and then wait for the end. What
 * the taps produce is found through the scene: spat toys as tagged children of the world root,
 * balloons through the main node's _ballons list, which holds weak pointers. Toys that were there
 * before are counted first, so the checks look at the difference.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ToyshopFixture.h"
#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/toyshop/node/D_ballon.h"
#include "locations/korvel_mall/app/toyshop/node/D_toy.h"
#include "locations/korvel_mall/app/toyshop/node/S_chime.h"
#include "locations/korvel_mall/app/toyshop/node/S_dinosaurdoll.h"
#include "locations/korvel_mall/app/toyshop/node/S_inflater.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"

namespace {

using korvel_mall::toyshop::D_ballon;
using korvel_mall::toyshop::D_toy;
using korvel_mall::toyshop::S_chime;
using korvel_mall::toyshop::S_dinosaurdoll;
using korvel_mall::toyshop::S_inflater;
using korvel_mall::toyshop::S_oceanUnder;

class TapToysTest : public toyshoptest::ToyshopTest {
protected:
    S_dinosaurdoll& doll() const { return *h.as<S_dinosaurdoll>("S_dinosaurdoll"); }
    S_chime& chime() const { return *h.as<S_chime>("S_chime"); }
    S_inflater& pump() const { return *h.as<S_inflater>("S_inflater"); }
    // The spat toys: tagged toys lying on the world root.
    std::vector<D_toy*> spatToys() const {
        std::vector<D_toy*> out;
        for (const auto& c : h.root()->getChildren())
            if (auto* t = dynamic_cast<D_toy*>(c.get()); t && t->_tag >= 2 && t->_tag <= 4) out.push_back(t);
        return out;
    }
    // Walks the sound events in the order they were logged and keeps the plays of burst sounds, so
    // the result can be compared with an expected sequence and not just a count.
    std::vector<std::string> burstSounds() const {
        std::vector<std::string> out;
        for (const auto& e : zk::sound().events())
            for (const char* id : S_dinosaurdoll::kBurstSounds)
                if (e.type == zk::SoundEventType::Play && e.id == id) out.push_back(id);
        return out;
    }
    void tapDoll() { doll().onTouchBegan2(0, 0, {}); }
};

TEST_F(TapToysTest, TheDinosaurSpitsOnTaps1_5And9AndBreathesTheBurstsInTurnBetween) {
    enter();
    EXPECT_DOUBLE_EQ(doll()._size, S_dinosaurdoll::kSize);
    EXPECT_EQ(main()->_dinosaurdoll.lock().get(), &doll());
    // The doll may start at any of its three bursts, so the expected order is built from its
    // current index. That index counts from 1, hence the -1 when the sound is looked up.
    const int first = doll()._particleIndex;
    int expectedBurst = first;
    std::vector<std::string> expectedSounds;
    for (int tap = 1; tap <= 9; ++tap) {
        SCOPED_TRACE(tap);
        const std::size_t toysBefore = spatToys().size();
        tapDoll();
        EXPECT_EQ(doll()._touchCnt, (tap - 1) % 4 + 1);
        // A tap while the mouth moves is ignored.
        tapDoll();
        EXPECT_EQ(doll()._touchCnt, (tap - 1) % 4 + 1);
        h.wait(0.6);
        // The counter runs 1 to 4 and spits at 1. Taps 1, 5 and 9 therefore give three toys, and
        // the six taps between give the bursts; starting at 2 these run 2, 3, 1, 2, 3, 1.
        const bool spits = tap % 4 == 1;
        EXPECT_EQ(doll()._particle != nullptr, !spits);
        if (!spits) {
            expectedSounds.push_back(S_dinosaurdoll::kBurstSounds[expectedBurst - 1]);
            expectedBurst = expectedBurst % 3 + 1;
        }
        h.wait(1.6);
        EXPECT_FALSE(doll()._isTouch);
        EXPECT_EQ(spatToys().size(), toysBefore + (spits ? 1 : 0));
    }
    EXPECT_EQ(burstSounds(), expectedSounds);
    // tapDoll() ran 18 times, but the nine calls made while the mouth moved play nothing.
    EXPECT_EQ(plays(S_dinosaurdoll::kTapSound), 9);
    EXPECT_EQ(plays(S_dinosaurdoll::kSpitSound), 3);
}

TEST_F(TapToysTest, ASpatToyLandsInFrontOfTheDollIsTouchableAfterItsHopAndStaysAfterReentering) {
    enter();
    const double mouthX = doll().convertToWorldSpace(S_dinosaurdoll::kMouth).x;
    const double dollBottom = doll().getBottomY();
    const std::size_t before = spatToys().size();
    tapDoll();
    // By 0.71 s the toy has left the mouth and hangs on the world root, still closed to touch. The
    // flight time waited next brings it to its landing, and another 0.25 s covers the hop.
    h.wait(0.56 + 0.1 + 0.05);
    ASSERT_EQ(spatToys().size(), before + 1);
    D_toy* toy = spatToys().back();
    EXPECT_GE(toy->_tag, 2);
    EXPECT_LE(toy->_tag, 4);
    EXPECT_TRUE(toy->_ignoreTouch);
    h.wait(S_dinosaurdoll::kFlightTime);
    EXPECT_TRUE(toy->_ignoreTouch);
    EXPECT_EQ(toy->_landings, 1);
    // Touchable after its landing hop.
    h.wait(0.25);
    EXPECT_FALSE(toy->_ignoreTouch);
    const engine::Rect box = toy->getCascadeBoundingBox();
    EXPECT_GE(box.midX(), mouthX - 90 - 0.5);
    EXPECT_LE(box.midX(), mouthX + 140 + 0.5);
    EXPECT_GE(toy->getBottomY(), dollBottom - 30 - 1e-6);
    EXPECT_LE(toy->getBottomY(), dollBottom - 5 + 1e-6);
    // 720 degrees is two whole turns, so the toy ends upright.
    EXPECT_NEAR(toy->getRotation(), 720, 1e-6);
    // Place and tag are copied out before reenter(), and the toy is recognised afterwards by its
    // position, since other spat toys may lie on the floor as well.
    const engine::Vec2 at = toy->getPosition();
    const int tag = toy->_tag;

    reenter();
    ASSERT_EQ(spatToys().size(), before + 1);
    const D_toy* again = nullptr;
    for (const D_toy* t : spatToys())
        if (std::abs(t->getPositionX() - at.x) < 1e-6 && std::abs(t->getPositionY() - at.y) < 1e-6) again = t;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->_tag, tag);
}

TEST_F(TapToysTest, TheChimeRingsFor1_6sAndIgnoresTapsMeanwhile) {
    enter();
    EXPECT_TRUE(chime()._ignoreDetect);
    ASSERT_EQ(chime()._thing.size(), 5u);
    chime().onTouchBegan2(0, 0, {});
    h.wait(0.5);
    EXPECT_NE(chime()._thing1->getRotation(), 0);
    chime().onTouchBegan2(0, 0, {});
    // This reaches 1.55 s and the next wait 1.65 s, around the 1.6 s of ringing. A restart by the
    // tap at 0.5 s would have kept the chime busy until 2.1 s.
    h.wait(1.05);
    EXPECT_TRUE(chime()._isTouch);
    h.wait(0.1);
    EXPECT_FALSE(chime()._isTouch);
    EXPECT_NEAR(chime()._thing1->getRotation(), 0, 1e-9);
    EXPECT_EQ(plays(S_chime::kTapSound), 1);
}

TEST_F(TapToysTest, ThePumpMakesBalloonsOfTheThreeKindsInTurnAtTheirNozzles) {
    enter();
    // Kinds count from 1, so nozzle k is at index k - 1. Four rounds go once through the three
    // kinds and back to the first one made.
    int k = pump()._ballonId;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pump().onTouchBegan2(0, 0, {}));
        EXPECT_FALSE(pump().onTouchBegan2(0, 0, {}));
        h.wait(0.15);
        ASSERT_FALSE(main()->_ballons.empty());
        auto ballon = std::dynamic_pointer_cast<D_ballon>(main()->_ballons.back().lock());
        ASSERT_TRUE(ballon);
        EXPECT_EQ(ballon->getParent(), &pump());
        EXPECT_EQ(ballon->_tag, k);
        EXPECT_EQ(ballon->getPosition(), S_inflater::kNozzle[k - 1]);
        EXPECT_DOUBLE_EQ(ballon->getRotation(), S_inflater::kBallonAngle);
        // At 0.15 s the balloon is still growing. At 0.95 s its scale is its own size divided by
        // the pump's, which makes up for hanging on the scaled pump.
        EXPECT_LT(ballon->getScaleX(), ballon->_size);
        h.wait(0.8);
        EXPECT_FALSE(pump()._isTouch);
        EXPECT_NEAR(ballon->getScaleX(), ballon->_size / pump()._size, 1e-9);
        h.wait(0.3);
        k = k % 3 + 1;
    }
    EXPECT_EQ(plays(S_inflater::kStrokeSounds[0]), 4);
    EXPECT_EQ(plays(S_inflater::kStrokeSounds[1]), 4);
}

TEST_F(TapToysTest, AtMostNineBalloonsStayTheOldestGoingFirst) {
    enter();
    std::vector<std::weak_ptr<D_ballon>> made;
    for (int i = 0; i < 9; ++i) made.push_back(pump().loadBallon());
    EXPECT_EQ(main()->_ballons.size(), 9u);
    for (const auto& b : made) EXPECT_TRUE(b.lock() && b.lock()->getParent());
    made.push_back(pump().loadBallon());
    EXPECT_EQ(main()->_ballons.size(), 9u);
    // The oldest balloon may be destroyed or merely detached; either counts as gone. The test
    // holds weak pointers so that it does not keep a balloon alive itself.
    EXPECT_TRUE(!made[0].lock() || !made[0].lock()->getParent());
    EXPECT_TRUE(made[1].lock() && made[1].lock()->getParent());
    // A balloon already gone is only taken off the list.
    made[1].lock()->removeFromParent();
    pump().loadBallon();
    EXPECT_EQ(main()->_ballons.size(), 9u);
    EXPECT_TRUE(made[2].lock() && made[2].lock()->getParent());
}

TEST_F(TapToysTest, ThingsOnThePumpsRightSideRollIntoThePitItemsSoonerThanCharacters) {
    enter();
    auto* pit = h.as<S_oceanUnder>("S_oceanUnder");
    // 45 right of 155 - w/2: past an item's margin of 30, within a character's of 60.
    const double w = 40;
    // With w = 40 this gives 155 - 20 + 45 = 180. An item rolls from 135 + 30 = 165 on, a
    // character only from 135 + 60 = 195, so the same point sorts the two apart.
    const engine::Vec2 ref{S_inflater::kWidth - w / 2 + 45, 60};
    common::DynamicNode* item = itemAt(pump(), ref, {w, 40}, "D_toy");
    common::DynamicNode* role = itemAt(pump(), ref, {w, 80}, "R_role", {{"name", "21"}});
    pump().staticJudgeNode(*item);
    pump().staticJudgeNode(*role);
    EXPECT_EQ(item->getParent(), pit);
    EXPECT_NE(role->getParent(), pit);
    h.wait(1);
    EXPECT_NE(role->getParent(), pit);
}

}  // namespace

namespace {

// A toy in the mouth or in the air as the shop is left lies on the floor in front of the
// doll on the next visit.
TEST_F(TapToysTest, AToySpatOutAsTheShopIsLeftLiesInFrontOfTheDollNextVisit) {
    // At 0.3 s the toy is still in the mouth, at 0.9 s it is in the air. Each round enters and
    // leaves the shop itself.
    for (double leaveAfter : {0.3, 0.9}) {
        SCOPED_TRACE(leaveAfter);
        enter();
        const std::size_t before = spatToys().size();
        // Whatever count the doll comes with, the tap after this makes it 1, the value at which it
        // spits.
        doll()._touchCnt = 0;  // the next tap spits
        h.tap(h.centreOf(doll()));
        h.wait(leaveAfter);
        reenter();
        ASSERT_EQ(spatToys().size(), before + 1);
        D_toy* toy = spatToys().back();
        EXPECT_FALSE(toy->_ignoreTouch);
        EXPECT_LE(toy->getBottomY(), doll().getBottomY());
        EXPECT_GE(toy->getBottomY(), doll().getBottomY() - 40);
        h.leave();
    }
}

}  // namespace
