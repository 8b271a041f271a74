#include "common/layers/ScreenButton.h"
#include "ToyshopFixture.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks_desk.h"
#include "locations/korvel_mall/app/toyshop/popup/Block.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupBlocks.h"
#include "common/records/SavedLayouts.h"
#include "startup/LogRecorder.h"

namespace {

using korvel_mall::toyshop::Block;
using korvel_mall::toyshop::BlockGrid;
using korvel_mall::toyshop::PopupBlocks;
using korvel_mall::toyshop::S_blocks;
using korvel_mall::toyshop::S_blocks_desk;
using toyshoptest::Main;

class BlocksTest : public toyshoptest::ToyshopTest {
protected:
    S_blocks* pile() const { return h.as<S_blocks>("S_blocks"); }
    PopupBlocks* popup() const {
        for (const auto& c : main()->getChildren())
            if (auto* p = dynamic_cast<PopupBlocks*>(c.get()); p && !p->_isQuit) return p;
        return nullptr;
    }
    // Taps the blocks desk and waits for the pile's jump and the popup's entrance.
    PopupBlocks* openByDesk() {
        auto* desk = h.as<S_blocks_desk>("S_blocks_desk");
        if (!desk) return nullptr;
        h.tap(h.centreOf(*desk));
        h.wait(1.5);
        return popup();
    }
    void close() {
        popup()->quit();
        h.wait(1);
    }
    // The live bricks on the frame: tray bricks (inTray) or placed ones.
    std::vector<Block*> bricks(bool inTray) const {
        std::vector<Block*> out;
        for (const auto& w : popup()->_bricks)
            if (auto b = w.lock(); b && b->getParent() && b->_inTray == inTray) out.push_back(b.get());
        return out;
    }
    Block* trayBrick(int tag) const {
        for (Block* b : bricks(true))
            if (b->_tag == tag) return b;
        return nullptr;
    }
    // One finger takes the brick and lets it go with its bottom centre at `to` (frame
    // units).
    static void dragBrick(Block& b, engine::Vec2 to) {
        engine::Node* frame = b.getParent();
        const engine::Vec2 start = frame->convertToWorldSpace(b.getPosition() + engine::Vec2{0, 10});
        auto event = [](engine::Vec2 p) { return engine::TouchEvent{{engine::Touch{1, p, p, p}}}; };
        b.onTouchBegan(start.x, start.y, event(start));
        const engine::Vec2 end = frame->convertToWorldSpace(to + engine::Vec2{0, 10});
        b.onTouchMoved(end.x, end.y, event(end));
        b.onTouchEnded(end.x, end.y, event(end));
    }
    // The pile's pictures as (x, y) points.
    std::vector<engine::Vec2> pilePictures() const {
        std::vector<engine::Vec2> out;
        for (const auto& s : pile()->_blocks) out.push_back(s->getPosition());
        return out;
    }
};

TEST_F(BlocksTest, AFirstVisitShowsTheBuiltInPileAndAnEmptyPedestal) {
    enter();
    ASSERT_NE(pile(), nullptr);
    EXPECT_EQ(pile()->_blocks.size(), 10u);
    EXPECT_TRUE(pile()->_ignoreDetect);
    EXPECT_EQ(pile()->getContentSize(), (engine::Size{90, 127}));
    ASSERT_NE(openByDesk(), nullptr);
    EXPECT_EQ(plays(S_blocks::kJumpSound), 1);
    EXPECT_FALSE(h.as<S_blocks_desk>("S_blocks_desk")->_isTouch);
    EXPECT_TRUE(bricks(false).empty());
    EXPECT_EQ(bricks(true).size(), 5u);
    EXPECT_EQ(popup()->_listState, BlockGrid::fresh());
}

TEST_F(BlocksTest, ATapOnThePileItselfOpensThePopupOnceWhileItJumps) {
    enter();
    auto* desk = h.as<S_blocks_desk>("S_blocks_desk");
    h.tap(h.centreOf(*pile()));
    EXPECT_TRUE(desk->_isTouch);
    // A second tap during the jump is ignored.
    h.tap(h.centreOf(*desk));
    h.wait(1.5);
    EXPECT_EQ(plays(S_blocks::kJumpSound), 1);
    ASSERT_NE(popup(), nullptr);
    int popups = 0;
    for (const auto& c : main()->getChildren())
        if (dynamic_cast<PopupBlocks*>(c.get())) ++popups;
    EXPECT_EQ(popups, 1);
}

TEST_F(BlocksTest, ClosingWithNothingBuiltEmptiesThePileForGood) {
    enter();
    ASSERT_NE(openByDesk(), nullptr);
    close();
    EXPECT_TRUE(pile()->_blocks.empty());
    EXPECT_EQ(plays(Main::kChangeSound), 1);
    reenter();
    EXPECT_TRUE(pile()->_blocks.empty());
    ASSERT_NE(openByDesk(), nullptr);
    EXPECT_TRUE(bricks(false).empty());
    EXPECT_EQ(popup()->_listState, BlockGrid::fresh());
    close();
    reenter();
    EXPECT_TRUE(pile()->_blocks.empty());
}

TEST_F(BlocksTest, AGreenBrickOnTheFirstColumnsIsDrawnOnThePileAndRestoredNextVisit) {
    enter();
    ASSERT_NE(openByDesk(), nullptr);
    Block* green = trayBrick(4);
    ASSERT_NE(green, nullptr);
    dragBrick(*green, {66 + 46 * 1.5, 200});
    h.wait(0.5);
    EXPECT_EQ(green->_gridPos, (Block::GridPos{0, 1}));
    EXPECT_TRUE(green->_isPickLock);
    EXPECT_EQ(green->getPosition(), (engine::Vec2{135, 96}));
    // The tray has a new green brick.
    ASSERT_NE(trayBrick(4), nullptr);
    EXPECT_NE(trayBrick(4), green);
    EXPECT_EQ(popup()->_loadBlockNum, 3);
    close();
    EXPECT_EQ(pilePictures(), (std::vector<engine::Vec2>{{-25, 14.5}}));
    reenter();
    EXPECT_EQ(pilePictures(), (std::vector<engine::Vec2>{{-25, 14.5}}));
    ASSERT_NE(openByDesk(), nullptr);
    const auto placed = bricks(false);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->_tag, 4);
    EXPECT_EQ(placed[0]->_gridPos, (Block::GridPos{0, 1}));
    EXPECT_TRUE(placed[0]->_loadLock);
    EXPECT_EQ(popup()->_loadBlockNum, 1);
}

TEST_F(BlocksTest, BricksStackSnapOnlyOnStudsAndComeOffOnlyWhenFree) {
    enter();
    ASSERT_NE(openByDesk(), nullptr);
    // Yellow (smooth) on columns 5-6.
    Block* yellow = trayBrick(3);
    dragBrick(*yellow, {66 + 46 * 5.0, 300});
    h.wait(0.5);
    EXPECT_EQ(yellow->_gridPos, (Block::GridPos{4, 1}));
    // Blue over column 5 cannot snap on the smooth top: back to the tray.
    Block* blue = trayBrick(5);
    dragBrick(*blue, {66 + 46 * 4.5, 300});
    h.wait(0.5);
    EXPECT_TRUE(blue->_inTray);
    EXPECT_EQ(blue->getPosition(), PopupBlocks::trayBrick(5).position);
    // Blue over column 7 snaps on the pedestal.
    dragBrick(*blue, {66 + 46 * 6.5, 300});
    h.wait(0.5);
    EXPECT_EQ(blue->_gridPos, (Block::GridPos{6, 1}));
    // Red (smooth, studs) over columns 7-8 snaps on the blue brick's studs, in row 3.
    Block* red = trayBrick(2);
    dragBrick(*red, {66 + 46 * 7.0, 300});
    h.wait(0.5);
    EXPECT_EQ(red->_gridPos, (Block::GridPos{6, 2}));
    EXPECT_EQ(popup()->_listState.columns[6].heightInfo.at(3), 0);
    EXPECT_EQ(popup()->_listState.columns[7].heightInfo.at(3), 1);
    // The blue brick is covered: it stays.
    dragBrick(*blue, {600, 300});
    h.wait(0.5);
    EXPECT_TRUE(blue->_isPickLock);
    EXPECT_EQ(blue->_gridPos, (Block::GridPos{6, 1}));
    // The red one comes off; let go beside the pedestal it falls away.
    std::weak_ptr<engine::Node> redAlive = red->weak_from_this();
    dragBrick(*red, {600, 300});
    h.wait(1);
    EXPECT_TRUE(redAlive.expired() || !redAlive.lock()->getParent());
    const BlockGrid::Column& c7 = popup()->_listState.columns[6];
    EXPECT_EQ(c7.typeInfo.at(3), 0);
    EXPECT_EQ(c7.heightInfo.at(3), -1);
    EXPECT_EQ(popup()->_listState.columns[7].heightInfo.at(3), -1);
    EXPECT_EQ(bricks(true).size(), 5u);
    // Now the blue one is free.
    dragBrick(*blue, {66 + 46 * 0.5, 300});
    h.wait(0.5);
    EXPECT_EQ(blue->_gridPos, (Block::GridPos{0, 1}));
    close();
    // The pile draws every brick still standing, each at its left column.
    EXPECT_EQ(pilePictures().size(), 2u);
}

TEST_F(BlocksTest, TakingEveryRestoredBrickOffLeavesAnEmptyPile) {
    enter();
    ASSERT_NE(openByDesk(), nullptr);
    dragBrick(*trayBrick(4), {66 + 46 * 1.5, 200});
    h.wait(0.5);
    close();
    reenter();
    ASSERT_NE(openByDesk(), nullptr);
    ASSERT_EQ(bricks(false).size(), 1u);
    dragBrick(*bricks(false)[0], {600, 300});
    h.wait(1);
    EXPECT_EQ(bricks(true).size(), 5u);  // a restored brick's fall adds none
    close();
    EXPECT_TRUE(pilePictures().empty());
    EXPECT_EQ(pile()->_iniInfo.columns.size(), 10u);
    EXPECT_EQ(pile()->_iniInfo.columns[0].typeInfo.at(2), 0);
}

TEST_F(BlocksTest, RowsAboveSevenAreKeptButNotDrawn) {
    enter();
    BlockGrid tall = BlockGrid::fresh();
    for (int row = 2; row <= 9; ++row) tall.place(0, row, 5, {1});
    main()->updateBlocks(tall);
    EXPECT_EQ(pilePictures().size(), 6u);  // rows 2 to 7
    reenter();
    EXPECT_EQ(pilePictures().size(), 6u);
    EXPECT_EQ(pile()->_iniInfo, tall);
    ASSERT_NE(openByDesk(), nullptr);
    EXPECT_EQ(bricks(false).size(), 8u);
}

TEST_F(BlocksTest, ABadStoredGridIsNeitherDrawnNorRestoredAndTheRestIsKept) {
    enter();
    BlockGrid g = BlockGrid::fresh();
    g.place(0, 2, 4, {1, 1, 1});
    main()->updateBlocks(g);
    h.leave();
    // Spoil the stored record: a tag of 9 beside the good green brick.
    auto root = common::SavedLayouts::instance().get(std::to_string(Main::kSceneId));
    ASSERT_NE(root, nullptr);
    bool spoiled = false;
    std::function<void(const common::RecordPtr&)> walk = [&](const common::RecordPtr& r) {
        if (r->node == "S_blocks") {
            auto& info = r->params["iniInfo"];
            info[5]["typeInfo"]["2"] = 9;
            info[5]["widthInfo"]["2"] = 1;
            info[5]["info"]["2"] = {1};
            info[6]["typeInfo"]["x"] = 3;
            spoiled = true;
        }
        for (const auto& c : r->child) walk(c);
    };
    walk(root);
    ASSERT_TRUE(spoiled);
    common::SavedLayouts::instance().store(std::to_string(Main::kSceneId));
    test::LogRecorder log;
    enter();
    EXPECT_TRUE(log.contains("the block pile"));
    EXPECT_EQ(pilePictures(), (std::vector<engine::Vec2>{{-25, 14.5}}));
    ASSERT_NE(openByDesk(), nullptr);
    EXPECT_EQ(bricks(false).size(), 1u);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace

namespace {

// The shop left right after the popup closed, before the pile shows the bricks: the
// construction is kept all the same.
TEST_F(BlocksTest, AConstructionIsKeptWhenTheShopIsLeftAsThePopupCloses) {
    enter();
    ASSERT_NE(openByDesk(), nullptr);
    Block* green = trayBrick(4);
    ASSERT_NE(green, nullptr);
    dragBrick(*green, {66 + 46 * 1.5, 200});
    h.wait(0.5);
    ASSERT_NE(popup()->_closeButton, nullptr);
    h.tap(h.centreOf(*popup()->_closeButton));
    h.frames(2);
    reenter();
    EXPECT_EQ(pilePictures(), (std::vector<engine::Vec2>{{-25, 14.5}}));
}

}  // namespace
