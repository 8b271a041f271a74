/*
 * Checks the cabinet door: a tap toggles it between an open and a closed point, changing picture,
 * sound and saved status with it. Shutting runs a short squash during which taps are ignored, so
 * tests wait it out before they tap a freshly built or freshly shut door again. The points come
 * from the door's doorInfo or, without one, from a table chosen by cabinet and door. Further tests
 * follow the state through new visits, decoration mode, drops on a shut door and mirroring, where
 * both points and the hinge change sides.
 */
#include "PlayFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_cabinet_door.h"

namespace {

using korvel_diyroom::S_cabinet_door;

class DiyCabinetDoorTest : public diyroomtest::PlayTest {
protected:
    // Cupboard 1 with its two doors, as its catalogue row builds it.
    common::BaseFurniture* cupboard(int leftStatus = 2) {
        // The position doubles as the closed point, so a shut door stands exactly where its record
        // places it. Status 1 is open and 2 is closed.
        auto door = [](int tag, engine::Vec2 pos, engine::Vec2 open, int status) {
            return nlohmann::json{
                {"node", "S_cabinet_door"},
                {"params",
                 {{"tag", tag}, {"position", {pos.x, pos.y}}, {"z", 1000}, {"status", status}, {"parentTag", 1},
                  {"imgPre", "diyroom/static/S_cupboard/1/"},
                  {"doorInfo", {{"open", {open.x, open.y}}, {"close", {pos.x, pos.y}}}}}}};
        };
        // Only door 1 takes the status passed in; door 2 is built shut every time and serves as
        // the untouched neighbour.
        auto* c = build<common::BaseFurniture>(
            "S_cupboard", {900, 100}, {{"tag", 1}},
            {door(1, {177.3, 41.2}, {161.6, 18.6}, leftStatus), door(2, {327.3, 41.2}, {340.2, 18.6}, 2)});
        h.wait(0.2);  // a shut door is built with its squash
        return c;
    }
    S_cabinet_door* door(const engine::Node& holder, int tag) {
        // Doors are told apart by tag, not by their order in the holder; an unknown tag gives
        // null.
        for (auto* d : held<S_cabinet_door>(holder, "S_cabinet_door"))
            if (d->_tag == tag) return d;
        return nullptr;
    }
    // For use after a revisit: it starts from the cupboard now in the room, since door pointers
    // from the previous visit no longer count.
    S_cabinet_door* doorInRoom(int tag) {
        auto* c = h.as<common::BaseFurniture>("S_cupboard");
        return c ? door(*c, tag) : nullptr;
    }
    // Calls the door's touch handler directly, so these tests do not depend on where the door is
    // drawn or what lies over it.
    void tap(S_cabinet_door& d) { d.onTouchBegan2(0, 0, {}); }
};

TEST_F(DiyCabinetDoorTest, ATapSwingsTheDoorOpenAndShutWithItsSoundsAndSquash) {
    S_cabinet_door* d = door(*cupboard(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getPosition(), (engine::Vec2{177.3, 41.2}));
    EXPECT_EQ(d->getPictureName(), "diyroom/static/S_cupboard/1/door1_2.png");
    EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    EXPECT_EQ(plays(S_cabinet_door::kCloseSound), 0);  // built shut without a sound

    tap(*d);
    EXPECT_EQ(d->_status, S_cabinet_door::kOpen);
    EXPECT_EQ(d->getPosition(), (engine::Vec2{161.6, 18.6}));
    EXPECT_EQ(d->getPictureName(), "diyroom/static/S_cupboard/1/door1_1.png");
    EXPECT_TRUE(d->_ignoreDetect);
    EXPECT_FALSE(d->_isDoorMove);  // opening frees the door at once
    // The status is written to the door's record at once; this is what lets a later visit find the
    // door open.
    EXPECT_EQ(d->_myInfo->params["status"], 1);
    EXPECT_EQ(plays(S_cabinet_door::kOpenSound), 1);

    tap(*d);
    EXPECT_EQ(d->_status, S_cabinet_door::kClosed);
    EXPECT_EQ(d->getPosition(), (engine::Vec2{177.3, 41.2}));
    EXPECT_EQ(d->getPictureName(), "diyroom/static/S_cupboard/1/door1_2.png");
    EXPECT_EQ(plays(S_cabinet_door::kCloseSound), 1);
    // The squash is sampled twice: at 0.1 s the door is narrowed to 0.92 and still locked, and at
    // 0.16 s it is back to full width and free. The 0.2 s waits elsewhere cover the whole of it.
    h.wait(0.1);
    EXPECT_NEAR(d->getScaleX(), 0.92, 1e-6);
    EXPECT_TRUE(d->_isDoorMove);
    tap(*d);  // during the squash: ignored
    EXPECT_EQ(d->_status, S_cabinet_door::kClosed);
    EXPECT_EQ(plays(S_cabinet_door::kOpenSound), 1);
    h.wait(0.06);
    EXPECT_NEAR(d->getScaleX(), 1, 1e-6);
    EXPECT_FALSE(d->_isDoorMove);
    EXPECT_FALSE(d->_ignoreDetect);
    EXPECT_EQ(d->_myInfo->params["status"], 2);
}

TEST_F(DiyCabinetDoorTest, WithoutDoorInfoTheDoorTableGivesThePoints) {
    struct Case {
        int model, door;
        engine::Vec2 open, close;
    };
    const Case cases[] = {
        {1, 1, {-19, 130}, {30.0, 155.0}}, {4, 2, {301.8, 130}, {254.4, 155.0}}, {2, 1, {24.2, 136.3}, {41.6, 152}},
        {2, 2, {358.0, 136.3}, {336.3, 152}}, {5, 2, {259, 64}, {251.7, 68.0}},
    };
    for (const Case& c : cases) {
        // No doorInfo is given and the position is {0, 0}, so the closed point checked below can
        // only have come from the table.
        auto* cabinet = build<common::BaseFurniture>(
            "S_doorcabinet", {600, 150}, {{"tag", c.model}},
            {{{"node", "S_cabinet_door"},
              {"params", {{"tag", c.door}, {"position", {0, 0}}, {"status", 2}, {"parentTag", c.model}}}}});
        S_cabinet_door* d = door(*cabinet, c.door);
        ASSERT_NE(d, nullptr) << c.model;
        h.wait(0.2);
        EXPECT_EQ(d->getPosition(), c.close) << c.model;
        // Door 1 hinges on its left edge and door 2 on its right, so the anchor's x is 0 or 1.
        EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{c.door == 2 ? 1.0 : 0.0, 0.5})) << c.model;
        EXPECT_EQ(d->getPictureName(),
                  "diyroom/static/s_doorcabinet/" + std::to_string(c.model) + "/door" + std::to_string(c.door) + "_2.png")
            << c.model;
        tap(*d);
        EXPECT_EQ(d->getPosition(), c.open) << c.model;
        cabinet->removeFromParent();
    }
}

TEST_F(DiyCabinetDoorTest, ADoorLeftOpenIsOpenSilentlyAtItsPlaceOnTheNextTwoVisits) {
    S_cabinet_door* d = door(*cupboard(), 1);
    tap(*d);
    for (int visit = 0; visit < 2; ++visit) {
        // Earlier taps have left sounds in the list; clearing it means the count below covers this
        // visit alone.
        zk::sound().clearEvents();
        revisit();
        S_cabinet_door* again = doorInRoom(1);
        ASSERT_NE(again, nullptr) << visit;
        h.wait(0.2);
        EXPECT_EQ(again->_status, S_cabinet_door::kOpen) << visit;
        EXPECT_EQ(again->getPosition(), (engine::Vec2{161.6, 18.6})) << visit;
        EXPECT_EQ(again->getPictureName(), "diyroom/static/S_cupboard/1/door1_1.png") << visit;
        EXPECT_TRUE(again->_ignoreDetect) << visit;
        EXPECT_EQ(plays(S_cabinet_door::kOpenSound), 0) << visit;
        S_cabinet_door* other = doorInRoom(2);
        ASSERT_NE(other, nullptr) << visit;
        EXPECT_EQ(other->_status, S_cabinet_door::kClosed) << visit;
        EXPECT_EQ(other->getPosition(), (engine::Vec2{327.3, 41.2})) << visit;
    }
    // The opposite change must last too: the door is shut, its squash is waited out, and the next
    // visit has to show it closed.
    tap(*doorInRoom(1));
    h.wait(0.2);
    revisit();
    h.wait(0.2);
    EXPECT_EQ(doorInRoom(1)->_status, S_cabinet_door::kClosed);
    EXPECT_EQ(doorInRoom(1)->getPosition(), (engine::Vec2{177.3, 41.2}));
}

TEST_F(DiyCabinetDoorTest, BuiltInDecorationModeADoorSavedOpenLooksShutAtItsClosedPoint) {
    // Decoration mode has to be on before the cupboard is built, as the door's look is settled
    // during building. The status stays open while place and picture are those of a shut door.
    main()->openDIY();
    S_cabinet_door* d = door(*cupboard(S_cabinet_door::kOpen), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->_status, S_cabinet_door::kOpen);
    EXPECT_EQ(d->getPosition(), (engine::Vec2{177.3, 41.2}));
    EXPECT_EQ(d->getPictureName(), "diyroom/static/S_cupboard/1/door1_2.png");
}

TEST_F(DiyCabinetDoorTest, AClosedDoorHandsADropToItsHolderAndTheItemFallsInFront) {
    common::BaseFurniture* c = cupboard();
    S_cabinet_door* d = door(*c, 1);
    common::DynamicNode* toy = itemAt(*c, {200, 150}, {30, 30});
    // True means the drop was dealt with, not that the door keeps the toy; the parent checks below
    // show that neither door nor cupboard holds it.
    ASSERT_TRUE(d->staticJudgeNode(*toy));
    h.wait(1);
    EXPECT_NE(toy->getParent(), d);
    EXPECT_NE(toy->getParent(), c);
    // Down below the cupboard's bottom line: on the floor in front of it.
    EXPECT_LT(toy->getWorldBoundingBox().minY(), c->getWorldBoundingBox().minY());
}

TEST_F(DiyCabinetDoorTest, MirroringSwapsTheHingeAndThePointsAndTwoCallsRestoreThem) {
    common::BaseFurniture* c = cupboard();
    const double w = c->getContentSize().width;
    S_cabinet_door* d = door(*c, 1);
    tap(*d);  // mirrored while open
    // Despite its argument, each call with true flips the current side, which is why the second
    // identical call further down restores everything.
    d->setFilpXStatus(true);
    EXPECT_TRUE(d->isFlippedX());
    EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{1, 0.5}));
    EXPECT_NEAR(d->getPositionX(), w - 161.6, 1e-9);
    // The tap shows that the closed point was mirrored as well, although the door stood open at
    // the time of the flip.
    tap(*d);  // shuts at the mirrored closed point
    EXPECT_NEAR(d->getPositionX(), w - 177.3, 1e-9);
    d->setFilpXStatus(true);
    EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    EXPECT_NEAR(d->_points.open.x, 161.6, 1e-9);
    EXPECT_NEAR(d->_points.close.x, 177.3, 1e-9);
    EXPECT_NEAR(d->getPositionX(), 177.3, 1e-9);
}

TEST_F(DiyCabinetDoorTest, ADoorOfAMirroredCupboardIsMirroredOnTheNextVisit) {
    common::BaseFurniture* c = cupboard();
    const double w = c->getContentSize().width;
    ASSERT_TRUE(c->flipEffect());
    S_cabinet_door* d = door(*c, 2);
    // Door 2 normally hinges at x = 1; flipping the cupboard carries over to its doors and moves
    // the hinge to 0.
    EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    EXPECT_NEAR(d->getPositionX(), w - 327.3, 1e-9);
    tap(*d);
    EXPECT_NEAR(d->getPositionX(), w - 340.2, 1e-9);
    revisit();
    h.wait(0.2);
    S_cabinet_door* again = doorInRoom(2);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isFlippedX());
    EXPECT_EQ(again->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    // Both the open state and the mirroring survive the visit, and the point is mirrored once
    // only: a second mirroring would put the door back at 340.2.
    EXPECT_NEAR(again->getPositionX(), w - 340.2, 1e-9);
    // Unmirrored again, it swings at its own points.
    ASSERT_TRUE(h.as<common::BaseFurniture>("S_cupboard")->flipEffect());
    EXPECT_NEAR(again->getPositionX(), 340.2, 1e-9);
    EXPECT_FALSE(again->isFlippedX());
}

}  // namespace
