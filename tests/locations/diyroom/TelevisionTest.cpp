/*
 * Puts the S_tv set through taps, room visits, wall and table placement and decoration drags,
 * checking its state, its pictures and where its record is filed. The tests build a set through
 * the fixture and call its touch or placement methods directly. They then read its public fields,
 * the sound log and the layout records. Parent node and parent record are checked separately,
 * because a drag moves the node at once while the record follows only when the set is let go.
 */
#include "PlayFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_table.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tv.h"

namespace {

using korvel_diyroom::S_table;
using korvel_diyroom::S_tv;

class DiyTelevisionTest : public diyroomtest::PlayTest {
protected:
    // The tag and flipLock are written after the caller's extras, so a value for either of them in
    // `extra` is overwritten. The parameter is taken by value, which leaves the caller's object
    // unchanged.
    S_tv* tv(int tag = 1, nlohmann::json extra = nlohmann::json::object(), engine::Vec2 pos = {2000, 60}) {
        extra["tag"] = tag;
        extra["flipLock"] = true;
        return build<S_tv>("S_tv", pos, extra);
    }
    // Gives an empty string when there is no screen picture, so a switched-off set can be compared
    // like the others.
    static std::string screen(const S_tv& t) { return t._bg ? t._bg->getPictureName() : std::string(); }
    // Calls the handler directly at 0,0, so a tap works wherever the set stands and whatever
    // covers it.
    static void tap(S_tv& t) { t.onTouchBegan2(0, 0, {}); }
    // Whether the record of the object lies directly under the holder's record (the
    // layout's root for nullptr).
    bool filedUnder(const common::SceneObject& o, const common::SceneObject* holder) const {
        // A record with no parent gives false for either kind of holder, so a set missing from the
        // layout never passes as filed under the root.
        common::RecordPtr parent = common::ZimoTool::instance().findParentRecord(o._myInfo.get());
        return parent && parent == (holder ? holder->_myInfo : common::ZimoTool::instance().layoutRoot());
    }
};

// The status runs 0, 1, 2, 3 and then back to 1: state 0 is only the untouched set, and 3 is the
// off state that later taps leave again.
TEST_F(DiyTelevisionTest, TapsCycleThroughTheScreensAndOff) {
    S_tv* t = tv();
    EXPECT_EQ(t->_status, 0);
    EXPECT_EQ(t->_clip, nullptr);  // the cover only
    EXPECT_EQ(t->_mask->getPictureName(), "diyroom/static/s_tv/1_mask.png");
    struct Step {
        int status;
        const char* screen;
        int clicks;
    } steps[] = {
        {1, "diyroom/static/s_tv/1/1.png", 0},
        {2, "diyroom/static/s_tv/2/bg/1.png", 0},
        {3, "", 1},
        {1, "diyroom/static/s_tv/1/1.png", 1},
        {2, "diyroom/static/s_tv/2/bg/1.png", 1},
    };
    // `clicks` is a running total, not a count per step: the off sound plays once on entering
    // state 3, and the total stays at 1 for the two taps after it.
    for (const auto& s : steps) {
        tap(*t);
        EXPECT_EQ(t->_status, s.status);
        EXPECT_EQ(screen(*t), s.screen) << s.status;
        EXPECT_EQ(t->_clip != nullptr, s.status != 3) << s.status;
        EXPECT_EQ(plays(S_tv::kOffSound), s.clicks) << s.status;
        h.wait(0.5);
    }
    ASSERT_TRUE(t->_clip);
    EXPECT_EQ(t->_clip->getParent(), t);
    EXPECT_EQ(t->_clip->getLocalZOrder(), S_tv::kClipZ);
}

// The two variants differ in where the first scene starts (x 216.6 or 176.6) and in the height of
// the strip (165.1 or 172.1); the scales are the same for both.
TEST_F(DiyTelevisionTest, TheCartoonsStartAtTheirVariantsPlaces) {
    struct Case {
        int tag;
        engine::Vec2 scene;
        engine::Vec2 strip;
    } cases[] = {
        {1, {216.6, 89.6}, {407.4, 165.1}},
        {2, {176.6, 89.6}, {407.4, 172.1}},
    };
    for (const auto& c : cases) {
        S_tv* t = tv(c.tag);
        EXPECT_EQ(t->getPictureName(), "diyroom/static/s_tv/" + std::to_string(c.tag) + ".png");
        tap(*t);
        EXPECT_NEAR(t->_bg->getPositionX(), c.scene.x, 1e-9) << c.tag;
        EXPECT_NEAR(t->_bg->getPositionY(), c.scene.y, 1e-9) << c.tag;
        EXPECT_DOUBLE_EQ(t->_bg->getScale(), 1.2);
        // After a first second, 1 s and 1.2 s of moves bring the scene to its close-up,
        // held for 3 s.
        h.wait(1 + 1 + 1.2 + 1.5);
        // The moves end 3.2 s after the tap and the hold lasts until 6.2 s. The wait of 4.7 s
        // lands in the middle of the hold, so small timing differences do not matter. The close-up
        // is a common point shifted by the variant's _offsetP.
        EXPECT_NEAR(t->_bg->getPositionX(), 89.6 + t->_offsetP.x, 1e-6) << c.tag;
        EXPECT_NEAR(t->_bg->getPositionY(), 86.0 + t->_offsetP.y, 1e-6) << c.tag;
        EXPECT_NEAR(t->_bg->getScale(), 1.05, 1e-9) << c.tag;
        tap(*t);
        EXPECT_EQ(screen(*t), "diyroom/static/s_tv/2/bg/1.png");
        EXPECT_NEAR(t->_bg->getPositionX(), c.strip.x, 1e-9) << c.tag;
        EXPECT_NEAR(t->_bg->getPositionY(), c.strip.y, 1e-9) << c.tag;
        EXPECT_DOUBLE_EQ(t->_bg->getScale(), 1.7);
        EXPECT_EQ(t->_bg->getChildrenCount(), 3u);  // the strip's other three pictures
        t->removeFromParent();
    }
}

// `taps` also serves as the expected status, which works because the first three taps lead to 1, 2
// and 3. A set saved as off plays its off sound once on entry.
TEST_F(DiyTelevisionTest, TheScreenStateComesBackOnTheNextVisit) {
    struct Case {
        int taps;
        bool running;
        int clicksAtEntry;
    } cases[] = {{2, true, 0}, {3, false, 1}, {0, false, 0}};
    for (const auto& c : cases) {
        S_tv* t = tv();
        for (int i = 0; i < c.taps; ++i) tap(*t);
        h.wait(2);  // the strip moved on
        // The third tap has already played the off sound; without clearing the log, that case
        // would count two clicks instead of the one made on entry.
        zk::sound().clearEvents();
        revisit();
        EXPECT_EQ(plays(S_tv::kOffSound), c.clicksAtEntry) << c.taps;
        auto* again = h.as<S_tv>("S_tv");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->_status, c.taps) << c.taps;
        EXPECT_EQ(again->_clip != nullptr, c.running) << c.taps;
        // 407.4 and 1.7 are the strip's starting place and scale for tag 1, so these bounds accept
        // only a strip that has barely moved.
        if (c.taps == 2) {
            // From its first step (two seconds in, it would be half way through the pass).
            EXPECT_NEAR(again->_bg->getPositionX(), 407.4, 5);
            EXPECT_GT(again->_bg->getScale(), 1.6);
        }
        // The record has to go as well as the node, or the next case's revisit would restore this
        // set too and the lookup might find the wrong one.
        common::ZimoTool::instance().removeData(*again);
        again->removeFromParent();
    }
}

// The position is the middle of the set's bottom edge. Half of 815 is kept from either side, so x
// stays between 810.7 and 955.7. The bottom stays between 281.1 and 431.1, which lets the top rise
// 120 above the rectangle.
TEST_F(DiyTelevisionTest, OnAWallItIsHeldInsideTheRectangleInRootUnits) {
    const engine::Rect wall{403.2, 281.1, 960, 360};
    struct Case {
        const char* name;
        double rootScale;
        engine::Vec2 at;  // where it was let go, root units
        engine::Vec2 expected;
    } cases[] = {
        {"inside stays", 1, {880, 300}, {880, 300}},
        {"too far left", 1, {300, 300}, {403.2 + 815 / 2.0, 300}},
        {"too far right", 1, {1500, 300}, {403.2 + 960 - 815 / 2.0, 300}},
        {"below the wall", 1, {880, 100}, {880, 281.1}},
        {"too high", 1, {880, 900}, {880, 281.1 + 360 - 330 + 120}},
        {"a smaller world root: still its own size", 0.5, {1500, 900}, {403.2 + 960 - 815 / 2.0, 281.1 + 360 - 330 + 120}},
    };
    for (const auto& c : cases) {
        h.root()->setScale(c.rootScale);
        S_tv* t = tv(1, nlohmann::json::object(), c.at);
        // The rectangle is set by hand here; in a drag autoAdapterFloorForWall chooses it, as the
        // next test shows.
        t->_placeRect = wall;
        EXPECT_TRUE(t->judgePosEventForWall()) << c.name;
        EXPECT_NEAR(t->getPositionX(), c.expected.x, 1e-6) << c.name;
        EXPECT_NEAR(t->getPositionY(), c.expected.y, 1e-6) << c.name;
        EXPECT_EQ(t->getLocalZOrder(), S_tv::kPlacedZ) << c.name;
        EXPECT_TRUE(filedUnder(*t, nullptr)) << c.name;
        t->removeFromParent();
    }
    // The scale is put back so that nothing after the loop runs in a halved root.
    h.root()->setScale(1);
}

TEST_F(DiyTelevisionTest, ADragChoosesAWallOnlyWhenTheSetFitsInsideIt) {
    S_tv* t = tv(1, nlohmann::json::object(), {880, 300});
    const engine::Vec2 touch = h.root()->convertToWorldSpace({880, 400});
    t->autoAdapterFloorForWall(touch);
    ASSERT_TRUE(t->_placeRect);
    EXPECT_DOUBLE_EQ(t->_placeRect->minX(), 403.2);
    // Sticking out of the rectangle above: none, and let go it goes to the floor.
    t->setPosition(880, 500);
    // The second call must also clear the rectangle chosen by the first. A bottom at 500 is above
    // the highest place the wall allows, 431.1.
    t->autoAdapterFloorForWall(h.root()->convertToWorldSpace({880, 600}));
    EXPECT_FALSE(t->_placeRect);
    EXPECT_TRUE(t->judgePosEventForWall());
    EXPECT_LT(t->getPositionY(), 281.1);
}

// judgePosEvent returns true in every case, so only the parent node and the parent record tell
// whether the table took the set.
TEST_F(DiyTelevisionTest, ATableTakesTheSetOnItsTopOrLetsItGoOn) {
    struct Case {
        const char* name;
        double footY;  // the set's bottom, table units
        bool canPlace;
        bool taken;
    } cases[] = {
        {"bottom over the top", 90, true, true},
        {"bottom in the lower half", 20, true, false},
        {"a table that takes no furniture", 90, false, false},
    };
    for (const auto& c : cases) {
        auto* table = build<S_table>("S_table", {3000, 60}, {{"tag", 1}});
        // A height of 100 makes footY read as a percentage of the table: 90 is near the top and 20
        // in the lower half.
        table->setContentSize({900, 100});
        table->_canPlaceStaticNode = c.canPlace;
        S_tv* t = tv();
        const engine::Vec2 world = table->convertToWorldSpace({450, c.footY});
        // The point goes from table units through world to root units, because the set is still a
        // child of the root when it is judged.
        t->setPosition(h.root()->convertToNodeSpace(world));
        EXPECT_EQ(t->judgePosEvent(), true) << c.name;
        if (c.taken) {
            EXPECT_EQ(t->getParent(), table) << c.name;
            const engine::Vec2 foot = bottomIn(*table, *t);
            // The set keeps its x but is lifted from 90 to the table's top at 100.
            EXPECT_NEAR(foot.x, 450, 1e-6) << c.name;
            EXPECT_NEAR(foot.y, 100, 1e-6) << c.name;
            EXPECT_TRUE(filedUnder(*t, table)) << c.name;
        } else {
            EXPECT_EQ(t->getParent(), h.root()) << c.name;
            EXPECT_TRUE(filedUnder(*t, nullptr)) << c.name;
        }
        // The set goes first: in the taken case it is the table's child and would leave the room
        // with it.
        t->removeFromParent();
        table->removeFromParent();
    }
}

TEST_F(DiyTelevisionTest, ADecorationDragKeepsTheRecordAndFilesItWhereTheSetIsLetGo) {
    auto* table = build<S_table>("S_table", {3000, 60}, {{"tag", 1}});
    table->setContentSize({900, 100});
    S_tv* t = tv();
    t->setPosition(h.root()->convertToNodeSpace(table->convertToWorldSpace({450, 90})));
    ASSERT_TRUE(t->judgePosEvent());
    ASSERT_EQ(t->getParent(), table);
    main()->openDIY();
    const engine::Vec2 grab = t->getWorldBoundingBox().center();
    // The touch starts at the set's own centre. In decoration mode it grabs the set instead of
    // switching it on, hence no cartoon below.
    ASSERT_TRUE(t->onTouchBegan2(grab.x, grab.y, {}));
    EXPECT_EQ(t->getParent(), h.root());
    EXPECT_EQ(t->getLocalZOrder(), S_tv::kDragZ);
    EXPECT_TRUE(filedUnder(*t, table));  // still in the layout mid-drag
    EXPECT_EQ(t->_clip, nullptr);
    // Let go far from the table: it stands on the floor, its record under the layout's root.
    const engine::Vec2 away = h.root()->convertToWorldSpace({2000, 150});
    t->onTouchMoved2(away.x, away.y, {});
    t->onTouchEnded2(away.x, away.y, {});
    EXPECT_EQ(t->getParent(), h.root());
    EXPECT_TRUE(filedUnder(*t, nullptr));
    EXPECT_FALSE(t->_fail);
    main()->closeDIY();
    EXPECT_FALSE(t->_ignoreTouch);
    // The first tap after decoration mode gives status 1, so neither the grab nor the drop was
    // counted as a tap.
    tap(*t);
    EXPECT_EQ(t->_status, 1);
}

TEST_F(DiyTelevisionTest, ItemsLetGoOnTheSetAreRefused) {
    S_tv* t = tv();
    EXPECT_TRUE(t->_ignoreDetect);
    common::DynamicNode* toy = itemAt(*t, {400, 100}, {20, 20});
    // False means the set does not handle the item at all, unlike the toilet, which returns true
    // even for what it sends to the floor.
    EXPECT_FALSE(t->staticJudgeNode(*toy));
}

}  // namespace
