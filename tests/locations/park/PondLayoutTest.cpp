/*
 * Checks how a newly entered park lays out its pond. One test compares stones and pedestals with a
 * table of places, tags and depths; the other compares the boxes of the pets and their things with
 * the fishing rod's box, then presses the rod to see that the touch reaches it.
 */
#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mermaidpark/app/park/node/S_fishrod.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platforms.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stone.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkPondLayoutTest : public ParkTest {};

// A new park's pond: its stones and pedestals where the park's plan puts them, the third
// stone in front at depth 380, the right pedestal's mermaid facing the other way from
// the start.
TEST_F(ParkPondLayoutTest, StonesAndPedestalsStandAtTheirPlaces) {
    enter();
    struct Case {
        const char* type;
        int n;
        engine::Vec2 at;
        int tag;
        double z;
    } cases[] = {
        {"S_stone", 1, {378.1, 33.3}, 1, 0},      {"S_stone", 2, {435.6, 78.9}, 2, 0},
        {"S_stone", 3, {161.9, 203.4}, 1, 380},   {"S_platforms", 1, {234.0, 62.9}, 1, 0},
        {"S_platforms", 2, {526.9, 62.9}, 2, 0},
    };
    // The number n counts from 1 within a type. Places are in the pond's units, which is why the
    // parent is checked before the position.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.n);
        auto* piece = h.object(c.type, c.n);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getParent(), h.object("S_pond"));
        EXPECT_NEAR(piece->getPositionX(), c.at.x, 1e-9);
        EXPECT_NEAR(piece->getPositionY(), c.at.y, 1e-9);
        EXPECT_EQ(piece->_tag, c.tag);
        EXPECT_EQ(piece->getLocalZOrder(), c.z);
    }
    auto* right = h.as<S_platforms>("S_platforms", 2);
    common::SceneObject* mermaid = nullptr;
    // The mermaid is a child of the pedestal and is found by category name, so her position below
    // is in the pedestal's units.
    for (const auto& ch : right->getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(ch.get()); o && o->_categoryName == "d_mermaid") mermaid = o;
    ASSERT_NE(mermaid, nullptr);
    // The stored flag and the flip actually shown are separate state, and both must be set.
    EXPECT_TRUE(mermaid->_isFlipX);
    EXPECT_TRUE(mermaid->isFlippedX());
    EXPECT_EQ(mermaid->getPosition(), (engine::Vec2{35, 32}));
}

// The pets and their things lie clear of the fishing rod: a finger on the rod casts it
// and lifts no pet.
TEST_F(ParkPondLayoutTest, ThePetsLieClearOfTheFishingRod) {
    enter();
    auto* rod = h.as<S_fishrod>("S_fishrod");
    ASSERT_NE(rod, nullptr);
    // Scrolls the rod's centre to screen x 640; a centre at 900 gives a scroll of -260. World
    // boxes move with the scroll, so the rod's box is read only after this and the frame that
    // follows.
    h.root()->scrollBy(640 - rod->getWorldBoundingBox().center().x);
    h.frames(1);
    const engine::Rect r = rod->getWorldBoundingBox();
    for (const char* type : {"D_petheadgear", "D_petnecklet", "D_petToys", "D_cat", "D_rabbit1", "D_dog",
                             "D_suckerPetToys", "D_packaging", "D_catnipBasin", "D_bag"})
        for (int n = 1; auto* pet = h.object(type, n); ++n) {
            const engine::Rect b = pet->getWorldBoundingBox();
            EXPECT_FALSE(b.intersectsRect(r)) << type << " " << n << " at " << pet->getPositionX() << ", "
                                              << pet->getPositionY() << " box " << b.minX() << ".." << b.maxX()
                                              << " x " << b.minY() << ".." << b.maxY() << "; rod " << r.minX()
                                              << ".." << r.maxX() << " x " << r.minY() << ".." << r.maxY();
        }
    const engine::Vec2 at = r.center();
    h.down(at);
    // Checked between press and release, because the release would end any carrying and hide a pet
    // that had been lifted.
    EXPECT_EQ(h.root()->carried(1), nullptr);
    h.up(at);
    EXPECT_EQ(rod->_status, S_fishrod::kCast);
}

}  // namespace
