#include <cmath>

#include "GarageFixture.h"
#include "common/bars/RoleBar.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_crane.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "locations/korvel_garage/app/garage/node/S_sjyc.h"

// What the garage's pieces refuse goes to the floor in front of what they show: the car
// park's hidden bays below its window, the hoist's columns below its floor and the low
// lift's unlit lamps take no part in where that is.
namespace {

using garagetest::GarageTest;
using namespace korvel_garage;

class RefusedDropsTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
    }
    // Scrolls the world so the piece stands in the middle of the screen.
    void show(const engine::Node& piece) {
        h.root()->scrollBy(640 - h.centreOf(piece).x);
        h.frames(1);
    }
    // A finger carries the thing from where it is onto the point of the piece (in its
    // units) and lets go; then the thing has time to land.
    void carryOnto(const engine::Node& thing, const engine::Node& piece, engine::Vec2 at) {
        h.drag(h.centreOf(thing), piece.convertToWorldSpace(at), 12);
        h.wait(2);
    }
    // The world place of a node's anchor, and where its record puts it back.
    static engine::Vec2 worldPlace(const engine::Node& n) {
        return common::ZimoTool::instance().rootNode()->convertToNodeSpace(
            n.getParent()->convertToWorldSpace(n.getPosition()));
    }
    // The thing stands in front of the piece: its bottom no more than `below` under the
    // bottom of the piece's own box, not above it, and on the screen.
    static void expectInFront(const common::SceneObject& thing, const common::SceneObject& piece, double below,
                              const char* what) {
        const double bottom = thing.getWorldBoundingBox().minY();
        const double pieceBottom = piece.getWorldBoundingBox().minY();
        EXPECT_LE(bottom, pieceBottom + 1e-6) << what;
        EXPECT_GE(bottom, pieceBottom - below - 1e-6) << what;
        EXPECT_GT(thing.getWorldBoundingBox().maxY(), 0) << what << ": out of sight below the screen";
    }
};

TEST_F(RefusedDropsTest, WhatAPieceRefusesLandsInFrontOfWhatItShows) {
    auto* park = h.as<S_park_garage>("S_park_garage");
    auto* crane = h.as<S_crane>("S_crane");
    auto* lift = h.as<S_sjyc>("S_sjyc");
    ASSERT_TRUE(park && crane && lift);
    struct Case {
        const char* what;
        common::StaticNode* piece;
        double x;      // where the drink's bottom middle comes, across the piece (its units)
        double below;  // how far under the piece's bottom its floor rule may put a thing
    };
    const Case cases[] = {
        {"a drink on the car park", park, 225, 0},
        {"a drink on the hoist", crane, 65, 35 + 10},
        {"a drink on the low lift, past its left end", lift, -10, 10 + 10},
    };
    for (const Case& c : cases) {
        show(*c.piece);
        const engine::Size size = c.piece->getContentSize();
        common::DynamicNode* drink = itemAt(*c.piece, {c.x, size.height + 20}, {40, 40});
        carryOnto(*drink, *c.piece, {c.x, size.height / 2 + 40});
        ASSERT_NE(drink->getParent(), c.piece) << c.what;
        if (c.piece != park) expectInFront(*drink, *c.piece, c.below, c.what);
        // The car park sends a drink straight down to the floor point below it.
        else EXPECT_GT(drink->getWorldBoundingBox().maxY(), 0) << c.what;
    }
}

// As the script plays it: on the garage as it opens, the karting is let go on the
// car park, whose bay in view is taken.
TEST_F(RefusedDropsTest, TheKartingLetGoOnTheFullCarParkStaysInFrontOfItOverAVisit) {
    auto* park = h.as<S_park_garage>("S_park_garage");
    auto* karting = h.as<D_vehicle>("D_vehicle_karting");
    ASSERT_TRUE(karting && park);
    h.drag({450, 250}, {680, 500}, 60);
    h.wait(2);
    ASSERT_FALSE(park->isParked(*karting));
    expectInFront(*karting, *park, 10, "the karting on the car park");
    const engine::Vec2 kartingAt = worldPlace(*karting);

    h.leave();
    h.enter("Garage");
    karting = h.as<D_vehicle>("D_vehicle_karting");
    ASSERT_NE(karting, nullptr);
    const engine::Vec2 back = worldPlace(*karting);
    EXPECT_NEAR(back.x, kartingAt.x, 1) << "the karting comes back where it was left";
    EXPECT_NEAR(back.y, kartingAt.y, 1);
}

TEST_F(RefusedDropsTest, ACharacterPulledOutOfTheRoleBarOntoTheCarParkStandsInFrontOfIt) {
    auto* park = h.as<S_park_garage>("S_park_garage");
    ASSERT_NE(park, nullptr);
    show(*park);
    common::RoleBar* bar = h.layer()->roleBar();
    ASSERT_TRUE(bar && !bar->_items.empty());
    common::RoleNode* role = bar->_items.front().get();
    const engine::Vec2 from = h.centreOf(*role);
    const engine::Vec2 to = park->convertToWorldSpace({225, 300});
    h.down(from);
    for (int i = 1; i <= 12; ++i) h.move(from + (to - from) * (i / 12.0));
    h.up(to);
    h.wait(2);
    ASSERT_FALSE(bar->holds(*role));
    expectInFront(*role, *park, 10, "a character on the car park");
}

// The lit low lift, holding a vehicle, refuses what is let go on it: its lamps glow below
// its base, and what it refuses still lands on the floor, where a finger reaches it.
TEST_F(RefusedDropsTest, WhatTheLitLowLiftRefusesLandsOnTheFloor) {
    auto* lift = h.as<S_sjyc>("S_sjyc");
    auto* sports = h.as<D_vehicle>("D_vehicle_sportscar");
    ASSERT_TRUE(lift && sports);
    show(*lift);
    const engine::Size size = lift->getContentSize();
    // The vehicle is set on the lift as its drop rule places it.
    common::ZimoTool::instance().pickNode(*sports);
    const engine::Rect carBox = sports->getWorldBoundingBox();
    const engine::Node& carParent = *sports->getParent();
    sports->setPosition(sports->getPosition() +
                        carParent.convertToNodeSpace(lift->convertToWorldSpace({size.width / 2, 120})) -
                        carParent.convertToNodeSpace({carBox.midX(), carBox.minY()}));
    lift->staticJudgeNode(*sports);
    h.wait(1);
    ASSERT_TRUE(lift->isHasCar());
    ASSERT_EQ(lift->_status, S_sjyc::kUp);
    for (double x : {60.0, 540.0}) {
        SCOPED_TRACE(x);
        common::DynamicNode* drink = itemAt(*lift, {x, size.height + 20}, {40, 40});
        carryOnto(*drink, *lift, {x, size.height / 2 + 40});
        ASSERT_NE(drink->getParent(), lift);
        const engine::Rect box = drink->getWorldBoundingBox();
        EXPECT_GT(box.minY(), 0) << "below the lowest line a finger reaches";
        EXPECT_LE(box.minY(), lift->getWorldBoundingBox().minY() + 1e-6) << "in front of the lift";
    }
}

}  // namespace
