#include "DiyroomFixture.h"
#include "common/bars/DiyBar.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/generic/GenericStatic.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_texture.h"

namespace {

using diyroomtest::DiyTest;

// A point on the piece clear of its handles (they sit at its top corners).
engine::Vec2 grip(const common::BaseFurniture& piece) {
    const engine::Rect box = piece.getBoundingBox();
    return piece.getParent()->convertToWorldSpace({box.midX(), box.minY() + box.size.height / 4});
}

TEST_F(DiyTest, TwoFlipsRestoreAndLockedPiecesDoNotFlip) {
    h.enter("diyroom");
    auto* sofa = piece("S_sofa", {600, 120});
    auto child = std::make_shared<common::GenericStatic>();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0, 0});
    child->setPosition({10, 30});
    sofa->addChild(child);

    EXPECT_TRUE(sofa->flipEffect());
    EXPECT_TRUE(sofa->_isFlip);
    EXPECT_TRUE(sofa->isFlippedX());
    EXPECT_EQ(sofa->_myInfo->params["isFlip"], true);
    EXPECT_DOUBLE_EQ(child->getPositionX(), 70);  // its box [10, 30] mirrored across 100
    EXPECT_TRUE(child->isFlippedX());
    EXPECT_TRUE(sofa->flipEffect());
    EXPECT_FALSE(sofa->_isFlip);
    EXPECT_FALSE(sofa->isFlippedX());
    EXPECT_FALSE(sofa->_myInfo->params.contains("isFlip"));
    EXPECT_DOUBLE_EQ(child->getPositionX(), 10);
    EXPECT_FALSE(child->isFlippedX());

    auto* tv = piece("S_tv", {900, 120}, {{"flipLock", true}});
    EXPECT_FALSE(tv->flipEffect());
    EXPECT_FALSE(tv->_isFlip);
    main()->openDIY();
    EXPECT_FALSE(tv->_flipBtn);
    EXPECT_TRUE(tv->_deleteBtn);
}

TEST_F(DiyTest, AMovedMirroredPieceComesBackWhereItWasWithTheModeOff) {
    h.enter("diyroom");
    auto* placed = piece("S_sofa", {600, 120});
    main()->openDIY();
    h.drag(h.centreOf(*placed) - engine::Vec2{0, 20}, {900, 300});
    const engine::Vec2 at = placed->getPosition();
    placed->flipEffect();
    h.leave();
    h.enter("diyroom");
    EXPECT_TRUE(main()->_decorateLock);
    auto* sofa = h.as<common::BaseFurniture>("S_sofa");
    ASSERT_NE(sofa, nullptr);
    EXPECT_NEAR(sofa->getPositionX(), at.x, 1e-6);
    EXPECT_NEAR(sofa->getPositionY(), at.y, 1e-6);
    EXPECT_GT(at.x, 700);
    EXPECT_TRUE(sofa->_isFlip);
    EXPECT_TRUE(sofa->isFlippedX());
    EXPECT_FALSE(sofa->_isCanRenovation);
}

TEST_F(DiyTest, ADeletedPieceLosesItsRecordAndGivesItsIndexBack) {
    h.enter("diyroom");
    auto* bed = piece("S_bed", {600, 120});
    const int index = bed->_tblIndex;
    ASSERT_TRUE(inLayout("S_bed", index));
    bed->removeForGood();
    EXPECT_FALSE(inLayout("S_bed"));
    EXPECT_EQ(pool(), std::vector<int>{index});
    EXPECT_EQ(main()->_canPlaceRoleTbl.size(), 0u);
    h.leave();
    h.enter("diyroom");
    EXPECT_EQ(h.object("S_bed"), nullptr);
}

TEST_F(DiyTest, DecorationDragsPlaceFloorAndWallPiecesAndMarkWhatCannotStand) {
    h.enter("diyroom");
    auto* table = piece("S_table", {600, 120});
    auto* frame = piece("S_wallthing", {700, 400}, {{"tag", 2}});
    main()->openDIY();
    // Floor piece let go high on the wall: it comes down onto the floor.
    h.drag(grip(*table), {400, 600});
    EXPECT_FALSE(table->_fail);
    EXPECT_LT(table->getPositionY(), 260);
    EXPECT_EQ(table->_myInfo->params["position"][1].get<double>(), table->getPositionY());
    // Wall piece let go on the floor cannot stand: it is marked and listed.
    h.drag(grip(*frame), {700, 200});
    EXPECT_TRUE(frame->_fail);
    ASSERT_EQ(main()->_failTbl.size(), 1u);
    EXPECT_NE(frame->getColor(), (engine::Color3{255, 255, 255}));
    // Dragged onto a wall again it stands and leaves the list.
    h.drag(grip(*frame), {700, 450});
    EXPECT_FALSE(frame->_fail);
    EXPECT_TRUE(main()->_failTbl.empty());
    // Let go on the floor once more, it is gone when the mode closes.
    h.drag(grip(*frame), {700, 200});
    main()->closeDIY();
    EXPECT_EQ(h.object("S_wallthing"), nullptr);
    EXPECT_FALSE(inLayout("S_wallthing"));
    EXPECT_NE(h.object("S_table"), nullptr);
}

TEST_F(DiyTest, PlayModeTouchesScrollTheRoom) {
    h.enter("diyroom");
    auto* table = piece("S_table", {600, 120});
    const engine::Vec2 at = table->getPosition();
    const double x = h.root()->getPositionX();
    h.drag(h.centreOf(*table), h.centreOf(*table) + engine::Vec2{-300, 0});
    EXPECT_EQ(table->getPosition(), at);
    EXPECT_NE(h.root()->getPositionX(), x);
}

TEST_F(DiyTest, ABucketRepaintsItsBoardsGroupAndTheRepaintLastsTwoVisits) {
    h.enter("diyroom");
    auto bucket = [&](const char* surface, int pattern, std::optional<int> colour) {
        nlohmann::json p = {{"name", surface}, {"tag", pattern}};
        if (colour) p["colorId"] = *colour;
        return std::dynamic_pointer_cast<common::DynamicNode>(
            common::ZimoTool::instance().loadUI(common::Record::make("D_paintbucket", p), h.root()));
    };
    auto* wall2 = h.as<korvel_diyroom::S_texture>("S_texture", 6);
    auto* floor3 = h.as<korvel_diyroom::S_texture>("S_texture", 3);
    ASSERT_NE(wall2, nullptr);
    ASSERT_NE(floor3, nullptr);
    ASSERT_EQ(wall2->_name, "wall");
    EXPECT_FALSE(floor3->staticJudgeNode(*bucket("wall", 4, std::nullopt)));  // the other surface
    EXPECT_TRUE(wall2->staticJudgeNode(*bucket("wall", 4, std::nullopt)));
    // A colour bucket over the third room's floor.
    auto colour = bucket("all", 7, 10);
    colour->setPosition({3000, 100});
    EXPECT_FALSE(wall2->staticJudgeNode(*colour));
    EXPECT_TRUE(floor3->staticJudgeNode(*colour));
    EXPECT_EQ(main()->_walls[1]->_pattern, 4);
    EXPECT_EQ(main()->_floors[2]->_pattern, 7);
    for (int visit = 0; visit < 2; ++visit) {
        h.leave();
        h.enter("diyroom");
        EXPECT_EQ(main()->_walls[1]->_pattern, 4) << visit;
        EXPECT_EQ(main()->_floors[2]->_pattern, 7) << visit;
        EXPECT_EQ(main()->_floors[1]->_pattern, 1) << visit;  // untouched boards keep the built pattern
        const auto& first = main()->_floors[2]->getChildren().front();
        EXPECT_EQ(first->getColor(), (engine::Color3{238, 102, 102})) << visit;
    }
}

}  // namespace

namespace {

// A cabinet that may hang on a wall stands on the floor as well, and stays when decoration
// mode closes; a wall decoration let go on the floor still cannot stand there.
TEST_F(DiyTest, AWallCapableCabinetStandsOnTheFloorOrAWallAndAWallDecorationOnlyOnAWall) {
    h.enter("diyroom");
    common::DiyBar& tabs = *main()->_diyUi;
    h.tap(h.centreOf(*tabs._toggle));
    ASSERT_FALSE(main()->_decorateLock);
    auto* cabinet = piece("S_cabinet", {700, 450}, {{"tag", 11}, {"isPlaceWall", true}});
    auto* frame = piece("S_wallthing", {1000, 450}, {{"tag", 2}});
    ASSERT_TRUE(cabinet->_isPlaceWall);

    h.drag(grip(*cabinet), {600, 200});
    EXPECT_FALSE(cabinet->_fail);
    EXPECT_LT(cabinet->getPositionY(), 260);  // on the floor point below
    h.drag(grip(*frame), {900, 200});
    EXPECT_TRUE(frame->_fail);

    h.tap(h.centreOf(*tabs._toggle));
    ASSERT_TRUE(main()->_decorateLock);
    EXPECT_NE(h.object("S_cabinet"), nullptr);
    EXPECT_TRUE(inLayout("S_cabinet"));
    EXPECT_EQ(h.object("S_wallthing"), nullptr);

    // Dragged onto a wall rectangle it hangs there, where it was let go.
    h.tap(h.centreOf(*tabs._toggle));
    h.drag(grip(*cabinet), {700, 500});
    EXPECT_FALSE(cabinet->_fail);
    EXPECT_GT(cabinet->getPositionY(), 280);
    h.leave();
    h.enter("diyroom");
    auto* back = h.as<common::BaseFurniture>("S_cabinet");
    ASSERT_NE(back, nullptr);
    EXPECT_GT(back->getPositionY(), 280);
}

// An "all" bucket carried by a finger paints the surface it is let go over: over the
// floor the floor, over the wall the wall.
TEST_F(DiyTest, AColourBucketLetGoOverTheFloorPaintsTheFloorNotTheWall) {
    h.enter("diyroom");
    auto bucketAt = [&](engine::Vec2 screen) {
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(
            common::Record::make("D_paintbucket", {{"name", "all"}, {"tag", 7}, {"colorId", 10}}), h.root()));
        item->setContentSize({40, 40});
        item->setPosition(h.root()->convertToNodeSpace(screen));
        return item;
    };
    const int wallBefore = main()->_walls[0]->_pattern;
    auto first = bucketAt({500, 300});
    h.drag(h.centreOf(*first), {520, 120});
    EXPECT_EQ(main()->_floors[0]->_pattern, 7);
    EXPECT_EQ(main()->_walls[0]->_pattern, wallBefore);

    auto second = bucketAt({500, 300});
    h.drag(h.centreOf(*second), {600, 500});
    EXPECT_EQ(main()->_walls[0]->_pattern, 7);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
