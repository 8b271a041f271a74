#include <optional>

#include "KitchenFixture.h"
#include "locations/korvel_home/app/home/node/S_oven.h"
#include "locations/korvel_home/app/home/node/S_oven_door.h"
#include "locations/korvel_home/app/home/node/S_sink.h"

namespace {

using korvel_home::S_oven;
using korvel_home::S_oven_door;

class OvenTest : public kitchentest::KitchenTest {
protected:
    S_oven* oven() const { return piece<S_oven>("S_oven"); }
    S_oven_door* door() const { return piece<S_oven_door>("S_oven_door"); }
    // Brings the door to the state and lets its motion end.
    void setDoor(int status) {
        if (door()->_status != status) door()->doorEvent();
        h.wait(0.2);
    }
    // A fresh food item that remembers being cooked.
    kitchentest::RipeningFood* foodAt(engine::Vec2 ref) {
        return dynamic_cast<kitchentest::RipeningFood*>(itemAt(*oven(), ref, {30, 20}, kRipeningFood));
    }
};

TEST_F(OvenTest, TheDropRulesPutThingsInTheCompartmentOnTheHobOrOnTheFloor) {
    enum class Where { Refused, Floor, Compartment, Hob };
    struct Case {
        const char* what;
        const char* type;
        engine::Vec2 ref;
        int door;
        Where where;
    };
    const Case cases[] = {
        {"left of x 15: refused", "D_toy", {10, 120}, S_oven_door::kClosed, Where::Refused},
        {"food low at a closed door: the floor", "D_foodRaw", {100, 40}, S_oven_door::kClosed, Where::Floor},
        {"food above 50 at a closed door: the hob", "D_foodRaw", {100, 60}, S_oven_door::kClosed, Where::Hob},
        {"an item high on the right: the hob, clamped", "D_toy", {200, 150}, S_oven_door::kClosed, Where::Hob},
        {"on the oven's bottom line: the floor", "D_toy", {100, 0}, S_oven_door::kClosed, Where::Floor},
        {"food into the open compartment", "D_foodRaw", {100, 40}, S_oven_door::kOpen, Where::Compartment},
        {"food far right: clamped into the compartment", "D_foodRaw", {215, 10}, S_oven_door::kOpen, Where::Compartment},
        {"a toy never enters the compartment", "D_toy", {100, 40}, S_oven_door::kOpen, Where::Floor},
        {"a character: the floor", "R_role", {100, 120}, S_oven_door::kOpen, Where::Floor},
    };
    for (const Case& c : cases) {
        setDoor(c.door);
        common::DynamicNode* item = std::string(c.type) == "R_role" ? roleAt(*oven(), c.ref)
                                                                     : itemAt(*oven(), c.ref, {30, 20}, c.type);
        const bool handled = oven()->staticJudgeNode(*item, false);
        EXPECT_EQ(handled, c.where != Where::Refused) << c.what;
        h.wait(0.5);
        switch (c.where) {
            case Where::Refused:
            case Where::Floor:
                EXPECT_EQ(item->getParent(), h.root()) << c.what;
                EXPECT_DOUBLE_EQ(item->getScaleX(), item->_size) << c.what;
                break;
            case Where::Compartment: {
                ASSERT_EQ(item->getParent(), oven()) << c.what;
                EXPECT_DOUBLE_EQ(item->getScaleX(), S_oven::kFoodShrink) << c.what;
                const engine::Vec2 rest = restingPoint(*item);
                EXPECT_DOUBLE_EQ(rest.y, S_oven::kCompartmentFloor) << c.what;
                const double w = 30 * S_oven::kFoodShrink;
                EXPECT_GE(rest.x, S_oven::kCompartmentLeft + w / 2 - 1e-9) << c.what;
                EXPECT_LE(rest.x, S_oven::kCompartmentRight - w / 2 + 1e-9) << c.what;
                EXPECT_EQ(item->getLocalZOrder(), S_oven::kCompartmentDepth - c.ref.y) << c.what;
                break;
            }
            case Where::Hob: {
                ASSERT_EQ(item->getParent(), oven()) << c.what;
                const engine::Vec2 rest = restingPoint(*item);
                EXPECT_GE(rest.y, S_oven::kHobMinY) << c.what;
                EXPECT_LE(rest.y, S_oven::kHobMaxY) << c.what;
                EXPECT_LE(rest.x, S_oven::kHobMaxX - 15 + 1e-9) << c.what;
                EXPECT_EQ(item->getLocalZOrder(), 0) << c.what;
                break;
            }
        }
        item->removeFromParent(true);
    }
}

TEST_F(OvenTest, FoodDroppedLowerIsDrawnInFront) {
    setDoor(S_oven_door::kOpen);
    auto* high = itemAt(*oven(), {60, 70}, {30, 20}, "D_foodRaw");
    auto* low = itemAt(*oven(), {120, 20}, {30, 20}, "D_foodRaw");
    oven()->staticJudgeNode(*high, false);
    oven()->staticJudgeNode(*low, false);
    EXPECT_EQ(high->getLocalZOrder(), 230);
    EXPECT_EQ(low->getLocalZOrder(), 280);
    EXPECT_DOUBLE_EQ(restingPoint(*high).y, restingPoint(*low).y);
}

TEST_F(OvenTest, APlateAtTheUpperLeftCornerGoesToTheKitchenSink) {
    auto* sink = piece<korvel_home::S_sink>("S_sink");
    auto* plate = itemAt(*oven(), {20, 80}, {40, 10}, "D_plate");
    EXPECT_TRUE(oven()->staticJudgeNode(*plate, false));
    EXPECT_EQ(plate->getParent(), sink);
    auto* refused = itemAt(*oven(), {12, 80}, {40, 10}, "D_plate");
    EXPECT_FALSE(oven()->staticJudgeNode(*refused, false));
    EXPECT_EQ(refused->getParent(), h.root());
}

TEST_F(OvenTest, APotLightsTheFreeRingOnItsSideAndLiftingItDarkensIt) {
    // The layout puts a pot on each ring.
    EXPECT_EQ(oven()->_potPos, (std::array<int, 2>{1, 1}));
    EXPECT_TRUE(oven()->_light[0]->isVisible());
    EXPECT_FALSE(oven()->_light2[0]->isVisible());

    // A second pot on the left: the ring is taken, the pot falls, the ring stays lit.
    auto* second = itemAt(*oven(), {50, 110}, {40, 30}, "D_pot");
    EXPECT_TRUE(oven()->staticJudgeNode(*second, false));
    EXPECT_EQ(second->getParent(), h.root());
    EXPECT_EQ(oven()->_potPos[0], 1);

    // Lifting the first pot frees and darkens its ring.
    common::DynamicNode* first = nullptr;
    for (auto* pot : held(*oven(), "D_pot"))
        if (pot->getPositionX() < S_oven::kRingSplit) first = pot;
    ASSERT_NE(first, nullptr);
    lift(*first);
    EXPECT_EQ(oven()->_potPos[0], 0);
    h.wait(0.6);
    EXPECT_FALSE(oven()->_light[0]->isVisible());
    EXPECT_TRUE(oven()->_light2[0]->isVisible());
    EXPECT_EQ(oven()->_light2[0]->getOpacity(), 255);

    // Now the left ring takes a pot, at its own bench offset above the ring.
    auto* third = itemAt(*oven(), {90, 120}, {40, 30}, "D_pot", {{"benchOffsetY", 4}});
    EXPECT_TRUE(oven()->staticJudgeNode(*third, false));
    ASSERT_EQ(third->getParent(), oven());
    EXPECT_EQ(restingPoint(*third), (engine::Vec2{S_oven::kRingX[0], S_oven::kPotY + 4}));
    EXPECT_EQ(oven()->_potPos[0], 1);
    h.wait(0.4);
    EXPECT_TRUE(oven()->_light[0]->isVisible());
    EXPECT_EQ(oven()->_light[0]->getOpacity(), 255);
}

TEST_F(OvenTest, TheDoorOpensAndClosesWithItsTimingsSoundsGlowAndCooking) {
    // The first visit finds raw food in the closed oven, heating.
    ASSERT_EQ(door()->_status, S_oven_door::kClosed);
    EXPECT_TRUE(oven()->isWorking());

    // A tap on the door opens it: at once the sound, the steam, no heating; on the next
    // step the open picture at its place.
    EXPECT_TRUE(door()->onTouchBegan2(0, 0, {}));
    EXPECT_EQ(door()->_status, S_oven_door::kOpen);
    EXPECT_EQ(door()->_myInfo->params["status"], S_oven_door::kOpen);
    EXPECT_EQ(plays(S_oven_door::kOpenSound), 1);
    EXPECT_EQ(particles(*oven(), S_oven_door::kOpenParticle), 1);
    EXPECT_TRUE(door()->_ignoreDetect);
    EXPECT_FALSE(oven()->isWorking());
    EXPECT_TRUE(door()->_isDoorMove);
    door()->doorEvent();  // while it moves: ignored
    EXPECT_EQ(door()->_status, S_oven_door::kOpen);
    h.frames(1);
    EXPECT_FALSE(door()->_isDoorMove);
    EXPECT_EQ(door()->getPosition(), S_oven_door::kOpenPlace);
    EXPECT_EQ(door()->getPictureName(), S_oven_door::kOpenPicture);
    EXPECT_EQ(restingPoint(*door()), (engine::Vec2{80.4, 0}));

    // Food goes in, another food lies on the hob.
    auto* inside = foodAt({100, 40});
    auto* onHob = foodAt({100, 100});
    oven()->staticJudgeNode(*inside, false);
    oven()->staticJudgeNode(*onHob, false);
    ASSERT_EQ(inside->getParent(), oven());
    ASSERT_EQ(onHob->getParent(), oven());
    h.wait(0.3);

    // Closing: the sound at once, the heating again; busy for the 0.15 s squash.
    const double rest = door()->getScaleX();
    door()->doorEvent();
    EXPECT_EQ(door()->_status, S_oven_door::kClosed);
    EXPECT_EQ(plays(S_oven_door::kCloseSound), 1);
    EXPECT_FALSE(door()->_ignoreDetect);
    EXPECT_TRUE(oven()->isWorking());
    h.frames(1);
    EXPECT_EQ(door()->getPosition(), (engine::Vec2{80.4, 0}));
    EXPECT_EQ(door()->getPictureName(), S_oven_door::kClosedPicture);
    EXPECT_TRUE(inside->ripened);
    EXPECT_FALSE(onHob->ripened);
    EXPECT_TRUE(door()->_red->isVisible());
    h.frames(6);
    EXPECT_LT(door()->getScaleX(), rest);
    door()->doorEvent();  // during the squash: ignored
    EXPECT_EQ(door()->_status, S_oven_door::kClosed);
    h.frames(3);
    EXPECT_FALSE(door()->_isDoorMove);
    EXPECT_DOUBLE_EQ(door()->getScaleX(), rest);

    // The glow rises to 150 in its first half second and is out after two seconds.
    h.frames(21);
    EXPECT_NEAR(door()->_red->getOpacity(), 150, 1);
    h.wait(1.5);
    EXPECT_EQ(door()->_red->getOpacity(), 0);
}

TEST_F(OvenTest, TheHeatingPulseRunsOnceHoweverOftenItIsStartedAndStopsWhenTheDoorOpens) {
    // Empty the compartment: closing the empty oven still heats.
    setDoor(S_oven_door::kOpen);
    for (auto* food : held(*oven(), "D_foodRaw")) food->removeFromParent(true);
    setDoor(S_oven_door::kClosed);
    EXPECT_TRUE(oven()->isWorking());
    oven()->doWork();
    oven()->doWork();
    EXPECT_EQ(oven()->_hotPipe->getNumberOfRunningActions(), 1u);
    h.wait(2);
    EXPECT_GE(oven()->_hotPipe->getOpacity(), 230);
    EXPECT_EQ(oven()->_hotPipe->getNumberOfRunningActions(), 1u);

    setDoor(S_oven_door::kOpen);
    EXPECT_FALSE(oven()->isWorking());
    h.wait(0.1);
    EXPECT_EQ(oven()->_hotPipe->getOpacity(), 0);
    EXPECT_EQ(oven()->_hotPipe->getNumberOfRunningActions(), 0u);
}

TEST_F(OvenTest, AVisitRestoresTheDoorTheRingsTheHeatingAndTheShrunkFood) {
    // Left closed with food inside: heating on the next visit, the food shown shrunk,
    // both rings lit by the pots on them.
    revisit();
    EXPECT_TRUE(oven()->isWorking());
    EXPECT_EQ(oven()->_hotPipe->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(oven()->_potPos, (std::array<int, 2>{1, 1}));
    for (auto* food : held(*oven(), "D_foodRaw")) EXPECT_DOUBLE_EQ(food->getScaleX(), S_oven::kFoodShrink);
    EXPECT_EQ(door()->_red->getOpacity(), 0);

    // Left open: no heating, and food dropped over the compartment goes straight in (the
    // open door is no drop target).
    setDoor(S_oven_door::kOpen);
    revisit();
    EXPECT_EQ(door()->_status, S_oven_door::kOpen);
    EXPECT_EQ(door()->getPosition(), S_oven_door::kOpenPlace);
    EXPECT_TRUE(door()->_ignoreDetect);
    EXPECT_FALSE(oven()->isWorking());
    auto* food = itemAt(*oven(), {120, 40}, {30, 20}, "D_foodRaw");
    letGo(*food);
    EXPECT_EQ(food->getParent(), oven());
    EXPECT_DOUBLE_EQ(restingPoint(*food).y, S_oven::kCompartmentFloor);
}

TEST_F(OvenTest, TheGuideHopsTheThingsOnTheHob) {
    EXPECT_EQ(oven()->guideAction(true), std::nullopt);
    EXPECT_EQ(plays("sfx26105099"), 1);
    std::size_t hopping = 0;
    for (auto* pot : held(*oven(), "D_pot")) hopping += pot->getNumberOfRunningActions();
    EXPECT_EQ(hopping, 2u);
    for (auto* food : held(*oven(), "D_foodRaw")) EXPECT_EQ(food->getNumberOfRunningActions(), 0u);
}

}  // namespace

namespace {

// Through touches: the things on the kitchen's tables and worktop leave the oven door free,
// so a tap on the closed door opens it and a tap on the open door closes it again.
TEST_F(OvenTest, TapsOnTheOvenDoorOpenAndCloseIt) {
    S_oven_door* d = door();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->_status, S_oven_door::kClosed);
    h.root()->scrollBy(640 - d->getWorldBoundingBox().center().x);
    h.frames(1);
    for (int want : {S_oven_door::kOpen, S_oven_door::kClosed}) {
        SCOPED_TRACE(want);
        const engine::Rect box = d->getWorldBoundingBox();
        std::optional<engine::Vec2> at;
        for (double fy : {0.5, 0.3, 0.7})
            for (double fx : {0.5, 0.3, 0.7}) {
                const engine::Vec2 p{box.minX() + fx * box.size.width, box.minY() + fy * box.size.height};
                const auto walk = h.root()->touchCandidates(p);
                if (!at && !walk.empty() && walk.front() == d) at = p;
            }
        ASSERT_TRUE(at.has_value()) << "something lies in front of the whole door";
        h.tap(*at);
        h.wait(0.6);
        EXPECT_EQ(d->_status, want);
    }
}

}  // namespace
