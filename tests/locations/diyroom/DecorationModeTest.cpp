#include "DiyroomFixture.h"
#include "common/bars/ContentBar.h"
#include "common/bars/DiyBar.h"
#include "common/objects/DynamicNode.h"

namespace {

using diyroomtest::DiyTest;

// A piece that counts its per-tick calls.
class Ticking : public common::BaseFurniture {
public:
    void schEvent() override { ++ticks; }
    int ticks = 0;
};

TEST_F(DiyTest, ClosingRemovesFailedPiecesSideBySideAndPoolsTheirIndices) {
    h.enter("diyroom");
    auto* a = piece("S_bed", {600, 120}, {{"tblIndex", 5}});
    auto* b = piece("S_bed", {900, 120}, {{"tblIndex", 6}});
    auto* c = piece("S_sofa", {1200, 120});
    main()->openDIY();
    EXPECT_TRUE(c->_isCanRenovation);
    ASSERT_TRUE(c->_view);
    for (auto* f : {a, b}) {
        f->_fail = true;
        main()->furnitureFailed(*f, true);
    }
    main()->closeDIY();
    EXPECT_TRUE(main()->_decorateLock);
    EXPECT_EQ(pool(), (std::vector<int>{5, 6}));
    EXPECT_TRUE(main()->_failTbl.empty());
    EXPECT_EQ(h.object("S_bed"), nullptr);
    EXPECT_FALSE(inLayout("S_bed"));
    EXPECT_EQ(main()->_furnitureTable.size(), 2u);  // the dustbin and the sofa
    EXPECT_FALSE(c->_isCanRenovation);
    EXPECT_FALSE(c->_flipBtn);
    EXPECT_FALSE(c->_deleteBtn);
    EXPECT_FALSE(c->_view->isVisible());
}

TEST_F(DiyTest, TheContentBarLeavesDuringADragAndComesBackOneAndAHalfSecondsLater) {
    h.enter("diyroom");
    common::ContentBar& bar = *main()->_bar;
    EXPECT_FALSE(bar._ignoreTouch);
    bar.enter(false);
    const engine::Vec2 shown = bar.getPosition();
    main()->diyNodeTouchBegan();
    h.wait(0.5);
    EXPECT_EQ(bar.getPosition(), bar._parkPos);
    main()->diyNodeTouchEnd();
    h.wait(1.4);
    EXPECT_EQ(bar.getPosition(), bar._parkPos);
    // A new drag within the 1.5 s keeps it away.
    main()->diyNodeTouchBegan();
    h.wait(1.0);
    EXPECT_EQ(bar.getPosition(), bar._parkPos);
    main()->diyNodeTouchEnd();
    h.wait(1.9);
    EXPECT_EQ(bar.getPosition(), shown);
}

TEST_F(DiyTest, ItemDragsMoveTheBarOnlyWhileDecorating) {
    h.enter("diyroom");
    common::ContentBar& bar = *main()->_bar;
    bar.enter(false);
    const engine::Vec2 shown = bar.getPosition();
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(
        common::ZimoTool::instance().loadUI(common::Record::make("D_paintbucket", {{"name", "wall"}}), h.root()));
    main()->nodeTouchBeganEvent(*item);
    h.wait(0.5);
    EXPECT_EQ(bar.getPosition(), shown);
    EXPECT_TRUE(main()->_dymicTable.empty());

    main()->openDIY();
    main()->nodeTouchBeganEvent(*item);
    EXPECT_EQ(main()->_dymicTable.size(), 1u);
    h.wait(0.5);
    EXPECT_EQ(bar.getPosition(), bar._parkPos);
    main()->nodeTouchEndEvent(*item);
    EXPECT_TRUE(main()->_dymicTable.empty());
    h.wait(1.9);
    EXPECT_EQ(bar.getPosition(), shown);

    // A finger carrying the item does the same.
    item->setContentSize({40, 40});
    item->setPosition(h.root()->convertToNodeSpace({640, 400}));
    h.down({640, 400});
    h.move({660, 420});
    h.wait(0.5);
    EXPECT_EQ(bar.getPosition(), bar._parkPos);
    EXPECT_EQ(main()->_dymicTable.size(), 1u);
    h.up({660, 420});
    EXPECT_TRUE(main()->_dymicTable.empty());
    h.wait(1.9);
    EXPECT_EQ(bar.getPosition(), shown);
}

TEST_F(DiyTest, PerTickCallsReachLivePiecesThatAskOnlyWhileDecorating) {
    h.enter("diyroom");
    auto asking = std::make_shared<Ticking>();
    asking->_isOpenSchEvent = true;
    auto silent = std::make_shared<Ticking>();
    auto gone = std::make_shared<Ticking>();
    gone->_isOpenSchEvent = true;
    for (const auto& p : {asking, silent, gone}) {
        h.root()->addChild(p);
        p->onRender();
    }
    gone->removeFromParent();
    main()->_furnitureTable.push_back(gone);  // a stale entry is skipped
    h.frames(5);
    EXPECT_EQ(asking->ticks, 0);
    main()->openDIY();
    h.frames(5);
    EXPECT_GE(asking->ticks, 5);
    EXPECT_EQ(silent->ticks, 0);
    EXPECT_EQ(gone->ticks, 0);
    const int before = asking->ticks;
    main()->closeDIY();
    h.frames(5);
    EXPECT_EQ(asking->ticks, before);
}

}  // namespace

// The handles are drawn centred on the piece's top corners, so half of each stands out
// of the piece's box: a tap there acts as one inside does. The flip handle mirrors the
// piece; the delete handle removes it for good, its record and its index with it.
TEST_F(DiyTest, TheHandlesActWhereverTheyAreDrawn) {
    h.enter("diyroom");
    auto* bed = piece("S_bed", {700, 150}, {{"tblIndex", 9}});
    h.tap(h.centreOf(*main()->_diyUi->_toggle));
    ASSERT_FALSE(main()->_decorateLock);
    ASSERT_TRUE(bed->_flipBtn);
    ASSERT_TRUE(bed->_deleteBtn);
    const engine::Size s = bed->getContentSize();
    // Two points above the box, over the flip handle; a slide off it does nothing.
    const engine::Vec2 overFlip = bed->convertToWorldSpace({0, s.height}) + engine::Vec2{0, 2};
    ASSERT_FALSE(bed->getWorldBoundingBox().containsPoint(overFlip));
    h.down(overFlip);
    h.up(overFlip + engine::Vec2{300, 0});
    EXPECT_FALSE(bed->_isFlip);
    h.tap(overFlip);
    EXPECT_TRUE(bed->_isFlip);
    EXPECT_EQ(bed->_myInfo->params["isFlip"], true);
    EXPECT_EQ(bed->getPosition(), (engine::Vec2{700, 150}));

    // Two points right of the box, over the delete handle.
    const engine::Vec2 overDelete = bed->convertToWorldSpace({s.width, s.height}) + engine::Vec2{2, 0};
    ASSERT_FALSE(bed->getWorldBoundingBox().containsPoint(overDelete));
    h.tap(overDelete);
    EXPECT_EQ(h.object("S_bed"), nullptr);
    EXPECT_FALSE(inLayout("S_bed"));
    EXPECT_EQ(pool(), (std::vector<int>{9}));

    // Out of decoration mode no handle is drawn and none takes a touch.
    auto* sofa = piece("S_sofa", {700, 150});
    h.tap(h.centreOf(*main()->_diyUi->_toggle));
    ASSERT_TRUE(main()->_decorateLock);
    EXPECT_FALSE(sofa->takesTouchBeyondBox(sofa->convertToWorldSpace({0, 100}) + engine::Vec2{0, 2}));
}

namespace {

// A piece taken up again by a finger while it still hops from the last drop, and let go:
// it stands where its record puts it once the hop is over, not a hop's height lower.
TEST_F(DiyTest, APieceTakenUpAgainMidHopStandsWhereItsRecordPutsIt) {
    h.enter("diyroom");
    auto* sofa = piece("S_sofa", {700, 150});
    h.tap(h.centreOf(*main()->_diyUi->_toggle));
    ASSERT_FALSE(main()->_decorateLock);
    for (int framesIntoHop : {3, 8, 14}) {
        SCOPED_TRACE(framesIntoHop);
        h.drag(h.centreOf(*sofa), h.centreOf(*sofa) + engine::Vec2{60, 0}, 6);
        h.frames(framesIntoHop);
        h.drag(h.centreOf(*sofa), h.centreOf(*sofa) + engine::Vec2{-40, -10}, 6);
        h.wait(1.5);
        const engine::Vec2 saved = common::Params::point(sofa->_myInfo->params, "position", {});
        EXPECT_NEAR(sofa->getPositionX(), saved.x, 1e-6);
        EXPECT_NEAR(sofa->getPositionY(), saved.y, 1e-6);
    }
}

}  // namespace
