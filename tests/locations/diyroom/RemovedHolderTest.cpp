#include "PlayFixture.h"
#include "common/bars/DeleteButton.h"
#include "common/bars/DiyBar.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bed.h"

namespace {

using korvel_diyroom::S_bed;

// Furniture that goes for good, deleted by the child or failed when decoration mode
// closes, lets what it holds fall to the floor, where it stays.
class DiyRemovedHolderTest : public diyroomtest::PlayTest {
protected:
    common::DiyBar& tabs() { return *main()->_diyUi; }
    // In decoration mode, the piece dragged onto the delete button by a point near its
    // right edge, clear of the role bar and of what lies on it.
    void dragToDelete(common::BaseFurniture& piece) {
        const engine::Rect box = piece.getBoundingBox();
        const engine::Vec2 grip = piece.getParent()->convertToWorldSpace({box.maxX() - 12, box.minY() + box.size.height / 4});
        h.down(grip);
        EXPECT_EQ(piece._touchState, common::BaseFurniture::TouchState::Drag);
        h.move(grip + engine::Vec2{20, 20});
        const engine::Vec2 target = h.centreOf(*main()->_deleteBtn);
        h.move(target);
        h.up(target);
    }
};

TEST_F(DiyRemovedHolderTest, ADeletedBedLetsItsSleeperAndItsThingsDownAndTheNextBedWithItsIndexIsEmpty) {
    S_bed* bed = build<S_bed>("S_bed", {800, 100}, {{"tag", 1}});
    const int index = bed->_tblIndex;
    common::RoleNode* role = roleAt(*bed, {170, 150});
    layOn(*role);
    ASSERT_EQ(role->getParent(), bed);
    ASSERT_EQ(role->_myInfo->parentId(), index);
    common::DynamicNode* toy = itemAt(*bed, {290, 150}, {40, 30});
    layOn(*toy);
    ASSERT_EQ(toy->getParent(), bed);

    h.tap(h.centreOf(*tabs()._toggle));
    ASSERT_FALSE(main()->_decorateLock);
    ASSERT_TRUE(bed->_isCanRenovation);
    dragToDelete(*bed);
    EXPECT_EQ(h.object("S_bed"), nullptr);
    h.wait(1);
    EXPECT_EQ(role->getParent(), h.root());
    EXPECT_EQ(role->_status, 1);  // it stood up
    EXPECT_FALSE(role->_myInfo->hasParentId());
    EXPECT_EQ(role->_myInfo->sceneId(), korvel_diyroom::Main::kSceneId);
    EXPECT_EQ(toy->getParent(), h.root());
    EXPECT_TRUE(inLayout("D_toy"));
    EXPECT_LT(role->getBottomY(), 300);  // on the floor, within a finger's reach
    EXPECT_EQ(pool(), std::vector<int>{index});

    // The next bed takes the index back; the character stays on the floor.
    const S_bed* next = build<S_bed>("S_bed", {1200, 100}, {{"tag", 2}});
    EXPECT_EQ(next->_tblIndex, index);
    h.tap(h.centreOf(*tabs()._toggle));
    revisit();
    auto* back = h.as<common::RoleNode>("R_role");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getParent(), h.root());
    ASSERT_NE(h.as<S_bed>("S_bed"), nullptr);
    EXPECT_EQ(held(*h.as<S_bed>("S_bed"), "R_role").size(), 0u);
    EXPECT_NE(h.object("D_toy"), nullptr);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(DiyRemovedHolderTest, AFailedPieceRemovedWhenDecorationModeClosesLetsItsThingsDown) {
    build<common::BaseFurniture>("S_wallthing", {700, 450}, {{"tag", 2}},
                                 {{{"node", "D_toy"}, {"params", {{"position", {20, 10}}}}}});
    auto* frame = h.as<common::BaseFurniture>("S_wallthing");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(h.object("D_toy"), nullptr);
    h.tap(h.centreOf(*tabs()._toggle));
    const engine::Rect box = frame->getBoundingBox();
    const engine::Vec2 grip = frame->getParent()->convertToWorldSpace({box.maxX() - 12, box.minY() + 8});
    h.drag(grip, {900, 150});
    ASSERT_TRUE(frame->_fail);
    h.tap(h.centreOf(*tabs()._toggle));
    EXPECT_EQ(h.object("S_wallthing"), nullptr);
    auto* toy = h.as<common::DynamicNode>("D_toy");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->getParent(), h.root());
    h.wait(1);
    revisit();
    EXPECT_NE(h.object("D_toy"), nullptr);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
