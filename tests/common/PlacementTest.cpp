/*
 * Sets one ball down in a running test room, on the floor with placeNodeToFloor and on a parent
 * node with placeNode, then compares where the node is, whether it ignores touches and what
 * position its record holds. The fixture fills the room's table, enters the room and takes the
 * ball from it. Record and node are checked apart because a fall saves its landing point at once,
 * while the node arrives frames later.
 */
#include <gtest/gtest.h>

#include "TestLocation.h"
#include "common/bases/BaseFurniture.h"
#include "common/tool/Placement.h"

namespace {

nlohmann::json rec(const std::string& node, nlohmann::json params) { return {{"node", node}, {"params", params}}; }

// Counts the starts of the fall sound since the last clearEvents, so clear the events before the
// step that is to be measured.
int fallSounds() {
    int n = 0;
    for (const auto& e : zk::sound().events())
        if (e.id == common::Placement::kFallSound && e.type == zk::SoundEventType::Play) ++n;
    return n;
}

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table has to be filled before enter, or the room would come up without the ball.
        testloc::TestMain::table() = {rec("D_ball", {{"position", {1000, 400}}})};
        h.enter("testroom");
        ball = h.as<common::DynamicNode>("D_ball");
        ASSERT_NE(ball, nullptr);
        zk::sound().clearEvents();
    }
    // The x is the ball's starting 1000, so it moves straight up or down. A pos already in p is
    // overwritten, but only in this copy.
    std::optional<double> fallTo(double y, common::PlaceParams p = {}) {
        p.pos = engine::Vec2{1000, y};
        return common::ZimoTool::instance().placeNodeToFloor(ball, p);
    }
    test::Harness h{testloc::opener()};
    common::DynamicNode* ball = nullptr;
};

// Both plain falls run at 600 units a second: 300 / 600 = 0.5 and 150 / 600 = 0.25. The returned
// time leaves out the hop after the fall.
TEST_F(PlacementTest, FallTimesAndTheFallSound) {
    struct Case {
        double startY, landY;
        std::optional<double> factor;
        double time;
        int sounds;
    };
    const Case cases[] = {
        {400, 100, std::nullopt, 0.5, 1},  // 300 units: half a second, with the sound
        {400, 250, std::nullopt, 0.25, 0},  // exactly 150: a quarter second, silent
        {400, 100, 2.0, 1.0, 1},            // the factor doubles it
        {100, 150, 3.0, 0.1, 0},            // rising takes 0.1 s whatever the factor
    };
    for (const Case& c : cases) {
        zk::sound().clearEvents();
        ball->setPosition(1000, c.startY);
        common::PlaceParams p;
        p.timeFactor = c.factor;
        auto t = fallTo(c.landY, p);
        ASSERT_TRUE(t);
        EXPECT_NEAR(*t, c.time, 1e-9) << c.startY << " -> " << c.landY;
        EXPECT_EQ(fallSounds(), c.sounds) << c.startY << " -> " << c.landY;
        // The longest fall takes 1.0 s; the rest leaves room for the hop, so the next case starts
        // with a ball at rest.
        h.wait(1.5);
    }
}

TEST_F(PlacementTest, TheFallLocksTheTouchUntilTheHopEndsAndSavesTheLandingPointAtOnce) {
    fallTo(100);
    EXPECT_TRUE(ball->_ignoreTouch);
    EXPECT_NEAR(ball->_myInfo->params["position"][1].get<double>(), 100, 1e-9);
    h.frames(30 + 12);  // 0.5 s fall + 0.2 s hop
    EXPECT_FALSE(ball->_ignoreTouch);
    EXPECT_NEAR(ball->getPositionY(), 100, 1e-6);
}

// With the third argument true the target goes into the record but no fall starts: 60 frames later
// the node is still at 400 while its record says 100.
TEST_F(PlacementTest, ForcedPlacementStaysLockedWhereItIsAndIsSavedAtTheTarget) {
    common::PlaceParams p;
    p.pos = engine::Vec2{1000, 100};
    common::ZimoTool::instance().placeNodeToFloor(ball, p, true);
    h.frames(60);
    EXPECT_NEAR(ball->getPositionY(), 400, 1e-6);
    EXPECT_TRUE(ball->_ignoreTouch);
    EXPECT_NEAR(ball->_myInfo->params["position"][1].get<double>(), 100, 1e-9);
}

TEST_F(PlacementTest, TheRoomClampsActOnlyInTheDiyRoom) {
    // Outside the room no clamp applies.
    fallTo(5);
    EXPECT_NEAR(ball->_myInfo->params["position"][1].get<double>(), 5, 1e-9);
    h.wait(2);

    // The clamps depend on the layer's scene id, so changing it in place switches them on without
    // a new visit.
    h.layer()->_sceneId = common::Placement::kDiyRoomSceneId;
    ball->setPosition(1000, 400);
    fallTo(5);  // the bottom would land at 5: it lands at 20
    EXPECT_NEAR(ball->_myInfo->params["position"][1].get<double>(), 20, 1e-9);
    h.wait(2);

    ball->_categoryName = "d_clothes";
    ball->setPosition(1000, 400);
    fallTo(5);  // a garment is set at 35 at once and keeps the depth for that height
    EXPECT_NEAR(ball->getPositionY(), 35, 1e-9);
    // The depth follows the clamped height, not the requested 5: ten times 35, negated, is -350.
    EXPECT_NEAR(ball->_myInfo->params["z"].get<double>(), -350, 1e-6);
    EXPECT_NEAR(ball->getLocalZOrder(), -350, 1e-6);
}

TEST_F(PlacementTest, PlaceNodeReleasesAtOnceWithoutAHopUnlessTheNodeKeepsItsLock) {
    auto* shelf = h.root();
    common::PlaceParams p;
    p.high = 0;
    common::ZimoTool::instance().placeNode(ball, shelf, p);
    EXPECT_FALSE(ball->_ignoreTouch);
    ball->_noIgnore = true;
    common::ZimoTool::instance().placeNode(ball, shelf, p);
    EXPECT_TRUE(ball->_ignoreTouch);
}

TEST_F(PlacementTest, MirroredFurnitureSavesThePlaceOfItsUnmirroredLayout) {
    // The furniture family is the piece's own answer; a record type name that happens to
    // read "Furniture" is no furniture and mirrors nothing.
    auto furniture = std::make_shared<common::BaseFurniture>();
    auto namedOnly = std::make_shared<common::GenericStatic>();
    namedOnly->_typeName = "Furniture";
    for (const auto& piece : {std::static_pointer_cast<common::StaticNode>(furniture),
                              std::static_pointer_cast<common::StaticNode>(namedOnly)}) {
        piece->_isFlip = true;
        piece->setContentSize({200, 100});
        h.root()->addChild(piece);
    }
    ball->setAnchorPoint({0.5, 0.5});
    ball->_anchor = engine::Vec2{0.5, 0.5};
    struct Case {
        common::StaticNode* parent;
        double angle, savedX;
    };
    // On the flipped furniture, 200 wide, x 30 is saved as 200 - 30 = 170. The ball's angle counts
    // too: at 45 the plain 30 is saved, at -30 the mirrored 170. namedOnly is flipped as well and
    // still saves 30.
    for (const Case c : {Case{furniture.get(), 0, 170}, Case{furniture.get(), 45, 30}, Case{furniture.get(), -30, 170},
                         Case{namedOnly.get(), 0, 30}}) {
        ball->setRotation(c.angle);
        ball->setPosition(30, 40);
        common::PlaceParams p;
        p.high = 0;
        common::ZimoTool::instance().placeNode(ball, c.parent, p);
        EXPECT_NEAR(ball->_myInfo->params["position"][0].get<double>(), c.savedX, 1e-9) << c.angle;
        EXPECT_NEAR(ball->getPositionX(), 30, 1e-9);
    }
}

}  // namespace
