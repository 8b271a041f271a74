#include "DiyroomFixture.h"
#include "common/bars/ContentBar.h"
#include "common/bars/ContentCell.h"
#include "common/bars/DeleteButton.h"
#include "common/bars/DiyBar.h"
#include "common/layers/WorldRoot.h"
#include "common/popups/BaseScrollview.h"

namespace {

using diyroomtest::DiyTest;

// The child decorates: the toggle, a tab, a bucket dragged out of the content bar onto a
// wall, a sofa dragged out onto the floor, then the sofa dragged onto the delete button.
TEST_F(DiyTest, TheChildFurnishesThroughTheBars) {
    h.enter("diyroom");
    common::DiyBar& tabs = *main()->_diyUi;
    h.tap(h.centreOf(*tabs._toggle));
    ASSERT_FALSE(main()->_decorateLock);
    ASSERT_TRUE(main()->_deleteBtn);
    h.tap(h.centreOf(*tabs._tabs[4]));
    EXPECT_EQ(tabs.chosenTab(), 5);
    h.wait(0.5);
    common::ContentBar& bar = *main()->_bar;
    EXPECT_EQ(bar.getPosition(), bar._enterPos);
    ASSERT_EQ(bar._list->_items.size(), 24u);
    EXPECT_EQ(bar._back->getColor(), (engine::Color3{220, 207, 250}));

    // Wall bucket, pattern 1, onto the wall of the first room.
    h.drag(h.centreOf(*bar._list->_items[0]), {700, 450});
    EXPECT_EQ(main()->_walls[0]->_pattern, 1);
    // The bar left during the drag and comes back 1.5 s after it.
    EXPECT_NE(bar.getPosition(), bar._enterPos);
    h.wait(2);
    EXPECT_EQ(bar.getPosition(), bar._enterPos);

    // A sofa out of the living-room tab onto the floor.
    h.tap(h.centreOf(*tabs._tabs[0]));
    h.wait(0.5);
    h.drag(h.centreOf(*bar._list->_items[0]), {600, 300});
    auto* sofa = h.as<common::BaseFurniture>("S_sofa");
    ASSERT_NE(sofa, nullptr);
    EXPECT_FALSE(sofa->_fail);
    EXPECT_TRUE(sofa->_isCanRenovation);
    EXPECT_TRUE(inLayout("S_sofa"));

    // Dragged, the delete button shows; let go on it, the sofa is gone for good.
    common::DeleteButton& del = *main()->_deleteBtn;
    const engine::Rect box = sofa->getBoundingBox();
    const engine::Vec2 grip = sofa->getParent()->convertToWorldSpace({box.midX(), box.minY() + box.size.height / 4});
    h.down(grip);
    h.move(grip + engine::Vec2{20, 20});
    EXPECT_TRUE(del.isShown());
    const engine::Vec2 target = h.centreOf(del);
    h.move(target);
    h.up(target);
    EXPECT_EQ(h.object("S_sofa"), nullptr);
    EXPECT_FALSE(inLayout("S_sofa"));
    EXPECT_FALSE(del.isShown());

    // The toggle closes decoration mode and the bar leaves.
    h.tap(h.centreOf(*tabs._toggle));
    EXPECT_TRUE(main()->_decorateLock);
    h.wait(0.5);
    EXPECT_EQ(bar.getPosition(), bar._parkPos);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(DiyTest, TabsOpenOnlyInDecorationMode) {
    h.enter("diyroom");
    common::DiyBar& tabs = *main()->_diyUi;
    tabs.chooseTab(2);
    EXPECT_EQ(tabs.chosenTab(), 0);
    EXPECT_FALSE(tabs._tabs[1]->isVisible());
    tabs.toggle();
    tabs.chooseTab(2);
    EXPECT_EQ(tabs._tabs[1]->getColor(), (engine::Color3{131, 182, 36}));
    EXPECT_EQ(tabs._tabs[0]->getColor(), (engine::Color3{255, 191, 149}));
    tabs.chooseTab(9);
    EXPECT_EQ(tabs.chosenTab(), 2);
}

}  // namespace
