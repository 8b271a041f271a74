#include "ParkFixture.h"
#include "common/bases/SoilPlant.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mermaidpark/app/park/node/S_closestool.h"
#include "locations/korvel_mermaidpark/app/park/node/S_parterre.h"
#include "locations/korvel_mermaidpark/app/park/node/S_soil.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sprayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_door.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkFlowerBedTest : public ParkTest {
protected:
    S_parterre* bed() const { return h.as<S_parterre>("S_parterre"); }
    S_sprayer* sprayer() const { return h.as<S_sprayer>("S_sprayer"); }
    S_soil* soil(int n) const { return h.as<S_soil>("S_soil", n); }
    S_toilet_door* door() const { return h.as<S_toilet_door>("S_toilet_door"); }
    // A soil of the bed with a grown plant (a seed planted and watered up).
    std::shared_ptr<common::SoilPlant> grownPlant(int n) {
        S_soil* s = soil(n);
        EXPECT_TRUE(s->plant(1));
        for (int i = 0; i < 2 * common::S_baseSoil::kTicksPerStage; ++i) s->water();
        EXPECT_TRUE(s->_plant->grown());
        return s->_plant;
    }
    static int stops(zk::SoundHandle handle) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.handle == handle && e.type == zk::SoundEventType::Stop) ++n;
        return n;
    }
};

TEST_F(ParkFlowerBedTest, TheBedHandsDropsToTheSeatOnlyWhileTheToiletDoorIsOpen) {
    struct Case {
        const char* name;
        bool doorOpen;
        const char* type;  // "R_role" for a standing child
        bool toSeat;
    };
    const Case cases[] = {
        {"door open, a child: the seat takes it", true, "R_role", true},
        {"door open, an item the seat refuses: in front of the bed", true, "D_flower", false},
        {"door closed, a child: in front of the bed", false, "R_role", false},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPark();
        S_parterre* b = bed();
        ASSERT_NE(b, nullptr);
        if (c.doorOpen) door()->doorEvent();
        ASSERT_EQ(door()->_status, c.doorOpen ? S_toilet_door::kOpen : S_toilet_door::kClosed);
        common::DynamicNode* node = std::string(c.type) == "R_role"
                                        ? roleAt(*b, {200, 60}, "child")
                                        : dropAt(*b, {200, 60}, {30, 30});
        EXPECT_TRUE(b->staticJudgeNode(*node));
        h.wait(1);
        auto* seat = dynamic_cast<S_closestool*>(main()->_closestool.lock().get());
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(node->getParent() == seat, c.toSeat);
        if (!c.toSeat) {
            // On the floor, below the bed's bottom.
            EXPECT_LT(node->getWorldBoundingBox().minY(), b->getWorldBoundingBox().minY());
            EXPECT_TRUE(seat->_canTouch);
        }
    }
}

TEST_F(ParkFlowerBedTest, TheBedsBoxIsThreeTimesAsHighAndItTakesNoTaps) {
    enter();
    S_parterre* b = bed();
    const engine::Rect own = b->getWorldBoundingBox();
    const engine::Rect box = b->getInteractiveBox();
    EXPECT_EQ(box.origin, own.origin);
    EXPECT_DOUBLE_EQ(box.size.width, own.size.width);
    EXPECT_DOUBLE_EQ(box.size.height, 3 * own.size.height);
    EXPECT_TRUE(b->_ignoreTouch);
    EXPECT_TRUE(sprayer()->_ignoreDetect);
}

TEST_F(ParkFlowerBedTest, ASeedBagPlantsAnEmptySoilWhichGrowsWithWateringAndIsKept) {
    enter();
    S_soil* s = soil(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize().width, 30);
    EXPECT_EQ(s->getContentSize().height, 70);
    // Every soil of the bed joined the sprayer's list once.
    EXPECT_EQ(main()->_sprayerSoil.size(), 5u);
    EXPECT_EQ(bed()->_soil.size(), 5u);

    // Anything but a seed bag is not the soil's.
    EXPECT_FALSE(s->staticJudgeNode(*dropAt(*s, {15, 10}, {30, 30})));
    auto* bag = dropAt(*s, {15, 10}, {30, 40}, "D_seed_bag", {{"tag", 3}});
    ASSERT_TRUE(s->staticJudgeNode(*bag));
    h.wait(1);
    ASSERT_NE(s->_plant, nullptr);
    EXPECT_EQ(s->_plant->seed(), 3);
    EXPECT_EQ(s->_plant->stage(), 1);
    // The bag goes back to the floor in front of the bed; a second bag finds the soil
    // planted.
    EXPECT_NE(bag->getParent(), s);
    EXPECT_LT(bag->getWorldBoundingBox().minY(), bed()->getWorldBoundingBox().minY());
    EXPECT_FALSE(s->staticJudgeNode(*dropAt(*s, {15, 10}, {30, 40}, "D_seed_bag", {{"tag", 1}})));

    // A stage every kTicksPerStage waterings; only a grown plant joins the bed's plants.
    for (int i = 1; i < common::S_baseSoil::kTicksPerStage; ++i) s->water();
    EXPECT_EQ(s->_plant->stage(), 1);
    s->water();
    EXPECT_EQ(s->_plant->stage(), 2);
    EXPECT_TRUE(bed()->_plant.empty());
    for (int i = 0; i < common::S_baseSoil::kTicksPerStage; ++i) s->water();
    EXPECT_TRUE(s->_plant->grown());
    ASSERT_EQ(bed()->_plant.size(), 1u);
    EXPECT_EQ(bed()->_plant.front().lock(), s->_plant);
    s->water();  // a grown plant stays as it is
    EXPECT_EQ(s->_plant->stage(), common::SoilPlant::kGrownStage);

    comeBack();
    S_soil* again = soil(2);
    ASSERT_NE(again->_plant, nullptr);
    EXPECT_EQ(again->_plant->seed(), 3);
    EXPECT_TRUE(again->_plant->grown());
    EXPECT_EQ(bed()->_plant.size(), 1u);
    EXPECT_EQ(soil(1)->_plant, nullptr);
}

// Through the real touch and drop paths: a finger on the sprayer switches it, and a seed
// bag let go over a soil plants that soil, not the bed.
TEST_F(ParkFlowerBedTest, AFingerSwitchesTheSprayerAndABagLetGoOverASoilPlantsIt) {
    enter();
    pieceAtScreenX(*bed(), 640);
    h.tap(test::Harness::centreOf(*sprayer()));
    EXPECT_EQ(sprayer()->_status, S_sprayer::kOn);
    S_soil* s = soil(3);
    auto* bag = dropAt(*s, {15, 20}, {20, 30}, "D_seed_bag", {{"tag", 2}});
    bag->placeStaticNode();
    h.wait(1);
    ASSERT_NE(s->_plant, nullptr);
    EXPECT_EQ(s->_plant->seed(), 2);
    for (int n : {1, 2, 4, 5}) EXPECT_EQ(soil(n)->_plant, nullptr) << n;
}

TEST_F(ParkFlowerBedTest, BadStoredSoilValuesLeaveTheSoilEmptyOrClampTheStage) {
    struct Case {
        nlohmann::json params;
        int stage;  // 0: nothing grows
    };
    const Case cases[] = {
        {{{"plant", -4}, {"stage", 2}}, 0},
        {{{"plant", "x"}}, 0},
        {{{"plant", 2}, {"stage", 99}}, common::SoilPlant::kGrownStage},
        {{{"plant", 2}, {"stage", -1}}, 1},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.dump());
        nlohmann::json params = c.params;
        params["position"] = {0, 0};
        auto soil = std::dynamic_pointer_cast<common::S_baseSoil>(
            common::ZimoTool::instance().loadUI(common::Record::make("S_soil", params), h.root()));
        ASSERT_NE(soil, nullptr);
        if (c.stage == 0) {
            EXPECT_EQ(soil->_plant, nullptr);
        } else {
            ASSERT_NE(soil->_plant, nullptr);
            EXPECT_EQ(soil->_plant->stage(), c.stage);
        }
    }
}

TEST_F(ParkFlowerBedTest, TwoTapsATenthApartSwitchTheSprayerOnce) {
    enter();
    S_sprayer* s = sprayer();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_status, S_sprayer::kOff);
    const engine::TouchEvent none{};
    s->onTouchBegan2(0, 0, none);
    h.wait(0.1);
    s->onTouchBegan2(0, 0, none);
    EXPECT_EQ(s->_status, S_sprayer::kOn);
    EXPECT_EQ(plays(S_sprayer::kTapSound), 1);
    EXPECT_EQ(plays(S_sprayer::kSpraySound), 1);
    EXPECT_EQ(s->param("status")->get<int>(), 1);
    // Once the squash is over, a tap turns it off.
    h.wait(0.25);
    s->onTouchBegan2(0, 0, none);
    EXPECT_EQ(s->_status, S_sprayer::kOff);
    EXPECT_EQ(plays(S_sprayer::kTapSound), 2);
    EXPECT_EQ(s->param("status")->get<int>(), 0);
}

TEST_F(ParkFlowerBedTest, APlantGetsItsRainbowAtTheFortyFifthTickCountedAcrossOffAndOn) {
    enter();
    S_sprayer* s = sprayer();
    auto plant = grownPlant(1);
    auto shining = grownPlant(4);
    ASSERT_TRUE(shining->loadRainbow(true));
    // A plant still growing is not in the bed's list and is not counted.
    ASSERT_TRUE(soil(3)->plant(2));

    s->loadParticle();
    h.wait(3.05);
    EXPECT_EQ(plant->_pourCnt, 30);
    s->removeParticle();
    h.wait(1);
    EXPECT_EQ(plant->_pourCnt, 30);  // no ticks while off
    s->loadParticle();
    h.wait(1.4);
    EXPECT_EQ(plant->_pourCnt, 44);
    EXPECT_FALSE(plant->_rainbow);
    h.wait(0.1);
    EXPECT_TRUE(plant->_rainbow);
    EXPECT_NE(plant->_rainbowNode, nullptr);
    EXPECT_EQ(plant->_pourCnt, 0);
    h.wait(1);
    EXPECT_EQ(plant->_pourCnt, 0);   // a plant with its rainbow is no longer counted
    EXPECT_EQ(shining->_pourCnt, 0);
    // The growing soil was watered on every tick: grown after 20 of them, it joined the
    // bed and has been counted since.
    EXPECT_TRUE(soil(3)->_plant->grown());
    EXPECT_GT(soil(3)->_plant->_pourCnt, 0);
}

TEST_F(ParkFlowerBedTest, TurningOffKeepsTheSprayAndItsSoundForThreeTenthsEvenWhenTurnedOnAgain) {
    enter();
    S_sprayer* s = sprayer();
    s->loadParticle();
    h.wait(0.5);
    std::shared_ptr<engine::Node> spray = s->_particle;
    const zk::SoundHandle snd = s->_soundEff;
    ASSERT_NE(spray, nullptr);
    s->removeParticle();
    EXPECT_EQ(s->_detectAct, nullptr);
    auto* system = dynamic_cast<engine::ParticleSystem*>(spray.get());
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isActive());
    EXPECT_NE(spray->getParent(), nullptr);
    // On again at once: a new spray; the old one still ends on time.
    h.wait(0.1);
    s->loadParticle();
    ASSERT_NE(s->_particle, spray);
    h.wait(0.15);
    EXPECT_NE(spray->getParent(), nullptr);
    EXPECT_EQ(stops(snd), 0);
    h.wait(0.1);
    EXPECT_EQ(spray->getParent(), nullptr);
    EXPECT_EQ(stops(snd), 1);
    EXPECT_NE(s->_particle->getParent(), nullptr);
    EXPECT_EQ(stops(s->_soundEff), 0);
    EXPECT_NE(s->_detectAct, nullptr);
    // A turn-off with no spray running does nothing.
    s->removeParticle();
    s->removeParticle();
    EXPECT_EQ(s->_status, S_sprayer::kOff);
}

TEST_F(ParkFlowerBedTest, ASprayerLeftOnSpraysAgainWithoutTheTap) {
    enter();
    sprayer()->loadParticle();
    comeBack();
    S_sprayer* s = sprayer();
    EXPECT_EQ(s->_status, S_sprayer::kOn);
    EXPECT_NE(s->_particle, nullptr);
    EXPECT_NE(s->_detectAct, nullptr);
    EXPECT_EQ(plays(S_sprayer::kTapSound), 0);
    EXPECT_EQ(plays(S_sprayer::kSpraySound), 2);
    // The spray sound is placed at the bed.
    bool placed = false;
    for (const auto& e : zk::sound().events())
        if (e.handle == s->_soundEff && e.type == zk::SoundEventType::Area && e.area) placed = true;
    EXPECT_TRUE(placed);
}

}  // namespace

namespace {

// A finger turns the sprayer on: every soil looks wet while it sprays, and dries a
// while after it was turned off.
TEST_F(ParkFlowerBedTest, WateredSoilLooksWetAndDriesAfterTheSprayStops) {
    enter();
    pieceAtScreenX(*bed(), 640);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(soil(n)->isWet()) << n;
    h.tap(test::Harness::centreOf(*sprayer()));
    ASSERT_EQ(sprayer()->_status, S_sprayer::kOn);
    h.wait(0.5);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(soil(n)->isWet()) << n;
    h.wait(common::S_baseSoil::kDryAfter + 1);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(soil(n)->isWet()) << "still watered " << n;
    h.tap(test::Harness::centreOf(*sprayer()));
    ASSERT_NE(sprayer()->_status, S_sprayer::kOn);
    h.wait(1);
    EXPECT_TRUE(soil(1)->isWet());
    h.wait(common::S_baseSoil::kDryAfter);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(soil(n)->isWet()) << n;
}

}  // namespace
