/*
 * Tests which cells of the light grid go on and off, and which notes sound, as things are dropped,
 * lifted, tapped and restored. staticJudgeNode puts a thing down and may light cells, and
 * nodeTouchBegan takes it off again. While no cell is held by a thing, isWaiting is true and a
 * chaser lights random cells one at a time. Time is stepped by hand, so results are read either at
 * once or after a chosen wait.
 */
#include <set>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/gamingshop/node/S_lightgrid.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_lightgrid;

class LightGridTest : public ArcadeTest {
protected:
    // The grid pointer is valid only for the scene entered here; a test that leaves and enters
    // again has to fetch it anew.
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        grid = h.as<S_lightgrid>("S_lightgrid");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(main()->_lightGrid.lock().get(), grid);
    }
    // Adds the flags up as 0 or 1. The chaser's cell counts as well as those lit by things.
    int lit() const {
        int n = 0;
        for (const auto& c : grid->_lightGridList) n += c._isLight;
        return n;
    }
    // rfind with a start of 0 matches at the beginning only, so this counts played sounds whose id
    // starts with the prefix and leaves other sounds out.
    static int notes() {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.type == zk::SoundEventType::Play && e.id.rfind("sfx2611000", 0) == 0) ++n;
        return n;
    }
    // The position is in the grid's own space; touches need it converted to world space first.
    engine::Vec2 cellPos(int n) { return grid->cell(n)->_pos; }
    S_lightgrid* grid = nullptr;
};

TEST_F(LightGridTest, AnEmptyGridLightsOneRandomCellAfterAnotherNeverTheSameTwice) {
    EXPECT_TRUE(grid->isWaiting());
    // Zero is outside the range 1 to 10, so the first cell drawn always differs from it.
    int last = 0;
    for (int step = 0; step < 12; ++step) {
        // One wait of exactly one step per round, so each round sees one change of cell.
        h.wait(S_lightgrid::kChaserStep);
        EXPECT_NE(grid->_lastRandomNum, last) << step;
        EXPECT_GE(grid->_lastRandomNum, 1);
        EXPECT_LE(grid->_lastRandomNum, 10);
        // The cell before has to go out as the next one comes on, otherwise the count would grow.
        EXPECT_EQ(lit(), 1) << step;
        last = grid->_lastRandomNum;
    }
}

TEST_F(LightGridTest, ARolesTwoFeetOnTwoCellsLightBothWithTheFirstNoteThenARandomOne) {
    // Cells 3 and 6 lie side by side at y 46.19, 176 apart.
    common::RoleNode* role = roleAt(*grid, {(cellPos(3).x + cellPos(6).x) / 2, 46.19});
    // A width of 176 / 0.4 = 440 comes to 176 again at a scale of 0.4. Centred midway between the
    // two cells, the character then reaches 88 to each side, exactly to cells 3 and 6.
    role->setContentSize({176 / 0.4, 80});
    zk::sound().reset();
    EXPECT_TRUE(grid->staticJudgeNode(*role, false));
    EXPECT_FALSE(grid->isWaiting());
    EXPECT_TRUE(grid->cell(3)->_isLight);
    EXPECT_TRUE(grid->cell(6)->_isLight);
    EXPECT_TRUE(grid->cell(3)->holds(*role));
    EXPECT_TRUE(grid->cell(6)->holds(*role));
    // One note for each cell lit. Stopping here on a mismatch also makes the front() below valid.
    ASSERT_EQ(notes(), 2);
    EXPECT_EQ(zk::sound().events().front().id, S_lightgrid::kFirstNote);
    EXPECT_EQ(role->getParent(), grid);
}

TEST_F(LightGridTest, TheSameThingWithinFiveSecondsGetsARandomNoteAndAfterThemTheFirstAgain) {
    struct Case {
        double after;
        bool firstNote;
    };
    common::DynamicNode* item = itemAt(*grid, cellPos(10), "D_coin", {{"tag", 1}});
    grid->staticJudgeNode(*item, false);
    h.wait(0.5);
    std::set<std::string> seenWithin;
    // The first two waits stay under the five seconds even when added to the half second before:
    // 0.5 + 1 + 2 = 3.5. The third, 6, is past them on its own.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{6, true}}) {
        // Takes the coin off its cell first. A thing dropped on a lit cell does not join it, so
        // without this the next drop would play no note.
        grid->nodeTouchBegan(*item);
        h.wait(c.after);
        // Cleared after the wait and right before the drop, so the first event is the note of this
        // drop.
        zk::sound().reset();
        putAt(*item, *grid, cellPos(10));
        grid->staticJudgeNode(*item, false);
        const auto& ev = zk::sound().events();
        ASSERT_FALSE(ev.empty());
        if (c.firstNote) EXPECT_EQ(ev.front().id, S_lightgrid::kFirstNote);
        else EXPECT_NE(std::find(S_lightgrid::gridSoundName().begin(), S_lightgrid::gridSoundName().end(),
                                 ev.front().id), S_lightgrid::gridSoundName().end());
    }
    // A random note is drawn from all 17 entries: over many draws more than the first shows.
    std::set<std::string> drawn;
    // No time passes between these rounds, so the coin stays within the five seconds and the note
    // is drawn at random. The set keeps an id once, however often it is drawn.
    for (int i = 0; i < 60; ++i) {
        grid->nodeTouchBegan(*item);
        zk::sound().reset();
        grid->staticJudgeNode(*item, false);
        drawn.insert(zk::sound().events().front().id);
    }
    EXPECT_GT(drawn.size(), 2u);
}

TEST_F(LightGridTest, AThingOnALitCellDoesNotJoinItAndTheCellGoesOutWithTheOneThatLitIt) {
    common::DynamicNode* first = itemAt(*grid, cellPos(10), "D_coin", {{"tag", 1}});
    grid->staticJudgeNode(*first, false);
    // Dropped on the same cell while the first coin still holds it.
    common::DynamicNode* second = itemAt(*grid, cellPos(10), "D_coin", {{"tag", 1}});
    grid->staticJudgeNode(*second, false);
    EXPECT_TRUE(grid->cell(10)->holds(*first));
    EXPECT_FALSE(grid->cell(10)->holds(*second));
    // Lifting the first coin puts the cell out even though the second still lies there, because
    // the cell belongs to the one that lit it.
    grid->nodeTouchBegan(*first);
    EXPECT_FALSE(grid->cell(10)->_isLight);
    // No cell is lit: the chaser runs again.
    EXPECT_TRUE(grid->isWaiting());
}

TEST_F(LightGridTest, AThingAwayFromEveryCellIsPutOnTheGridAndPutsOutTheChasersCell) {
    // A little more than one step, so the chaser has lit a cell that the drop can put out.
    h.wait(S_lightgrid::kChaserStep + 0.1);
    ASSERT_EQ(lit(), 1);
    common::DynamicNode* item = itemAt(*grid, {560, 240}, "D_coin", {{"tag", 1}});
    grid->staticJudgeNode(*item, false);
    // Read before any time passes: the chaser goes on and would light another cell at its next
    // step.
    EXPECT_EQ(lit(), 0);
    // No contact point reached a cell: the chaser goes on.
    EXPECT_TRUE(grid->isWaiting());
    h.wait(1);
    EXPECT_EQ(item->getParent(), grid);
    // Dropped in the upper right, it landed 30 lower.
    EXPECT_NEAR(grid->referencePoint(*item).y, 210, 1e-6);
}

TEST_F(LightGridTest, ATapFlashesAFreeCellAndLeavesAnOccupiedOneLit) {
    common::DynamicNode* item = itemAt(*grid, cellPos(10), "D_coin", {{"tag", 1}});
    grid->staticJudgeNode(*item, false);
    h.wait(0.5);
    struct Case {
        int cell;
        bool litAfter;
    };
    // Cell 10 is held by the coin and cell 4 is free. Both are lit during the tap, and only the
    // free one goes out afterwards.
    for (const Case c : {Case{10, true}, Case{4, false}}) {
        const engine::Vec2 at = grid->convertToWorldSpace(cellPos(c.cell));
        EXPECT_TRUE(grid->onTouchBegan2(at.x, at.y, {}));
        EXPECT_TRUE(grid->cell(c.cell)->_isLight) << c.cell;
        EXPECT_TRUE(main()->_clicking);
        h.wait(0.15);
        // The tap marks main() as clicking and must release it by itself; nothing here ends the
        // touch.
        EXPECT_FALSE(main()->_clicking);
        EXPECT_EQ(grid->cell(c.cell)->_isLight, c.litAfter) << c.cell;
    }
}

TEST_F(LightGridTest, AGridRestoredWithThingsLightsTheirCellsWithNotesAndRunsNoChaser) {
    common::DynamicNode* on = itemAt(*grid, cellPos(5), "D_coin", {{"tag", 1}});
    grid->staticJudgeNode(*on, false);
    // A second coin away from the cells, so that a count of one lit cell after the return shows
    // that lying on the grid is not enough.
    common::DynamicNode* off = itemAt(*grid, {560, 10}, "D_coin", {{"tag", 1}});
    grid->staticJudgeNode(*off, false);
    h.wait(1);
    h.leave();
    // Cleared between leaving and entering, so the notes counted below come from the restored grid
    // alone.
    zk::sound().reset();
    h.enter("gamingshop");
    // The old pointer belonged to the scene just left.
    grid = h.as<S_lightgrid>("S_lightgrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->cell(5)->_isLight);
    EXPECT_EQ(lit(), 1);
    EXPECT_FALSE(grid->isWaiting());
    EXPECT_GE(notes(), 1);
}

}  // namespace
