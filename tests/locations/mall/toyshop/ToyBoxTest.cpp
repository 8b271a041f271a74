/*
 * Drops toys and characters on the toy box and checks what it accepts, where an item comes to lie
 * and where refused things go; a last test loads the wrapping paper stack on the cashier's
 * counter. Most box tests go through drop(), which places a thing in the box's units, calls
 * staticJudgeNode and waits for it to settle, and one test drags a toy by touch instead. An item
 * lying in the box has _ignoreDetect set until nodeTouchBegan clears it.
 */
#include "ToyshopFixture.h"
#include "locations/korvel_mall/app/toyshop/node/S_box.h"
#include "locations/korvel_mall/app/toyshop/node/S_cashier.h"
#include "locations/korvel_mall/app/toyshop/node/S_packingpaper.h"

namespace {

using korvel_mall::toyshop::S_box;
using korvel_mall::toyshop::S_cashier;
using korvel_mall::toyshop::S_packingpaper;

class ToyBoxTest : public toyshoptest::ToyshopTest {
protected:
    S_box& box() const { return *h.as<S_box>("S_box"); }
    // The wait of 1 s lets the thing reach its final place before the caller measures it. A null
    // from itemAt is passed on, with the box not asked.
    common::DynamicNode* drop(engine::Vec2 ref, engine::Size size, const char* type = "D_toy",
                              nlohmann::json params = nlohmann::json::object()) {
        common::DynamicNode* thing = itemAt(box(), ref, size, type, std::move(params));
        if (thing) box().staticJudgeNode(*thing);
        h.wait(1);
        return thing;
    }
    bool inBox(const common::DynamicNode& n) const { return n.getParent() == &box(); }
};

TEST_F(ToyBoxTest, WhatTheBoxTakesAndWhereItLies) {
    enter();
    ASSERT_EQ(box().getContentSize(), (engine::Size{194, 130}));
    struct Case {
        const char* name;
        engine::Vec2 ref;
        engine::Size size;
        bool taken;
        double minX, maxX, minY, maxY;  // the bottom centre in the box, when taken
    };
    // The x values fit side margins of 17 in a box 194 wide. This leaves 160, so a 160 wide item
    // can only lie at 97, and a 40 wide one is held between 37 and 157. The y bounds fit a middle
    // height of 80 to 95: 40 tall gives 60 to 75, and 170 tall gives -5 to 10, raised to at least
    // 5.
    const Case cases[] = {
        {"small item in the middle", {95, 100}, {40, 40}, true, 95, 95, 60, 75},
        {"160 wide fits, centred", {95, 100}, {160, 30}, true, 97, 97, 65, 80},
        {"161 wide does not", {95, 100}, {161, 30}, false, 0, 0, 0, 0},
        {"far right lies against the right margin", {185, 100}, {40, 40}, true, 157, 157, 60, 75},
        {"far left against the left margin", {2, 100}, {40, 40}, true, 37, 37, 60, 75},
        {"a tall item lies no lower than 5", {95, 100}, {40, 170}, true, 95, 95, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* item = drop(c.ref, c.size);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(inBox(*item), c.taken);
        // A refused item has no place in the box to measure, and it stays in the scene for the
        // cases after it.
        if (!c.taken) continue;
        const engine::Vec2 at = bottomIn(box(), *item);
        EXPECT_NEAR(at.x, (c.minX + c.maxX) / 2, 0.01 + (c.maxX - c.minX) / 2);
        EXPECT_GE(at.y, c.minY - 0.01);
        EXPECT_LE(at.y, c.maxY + 0.01);
        EXPECT_TRUE(item->_ignoreDetect);
        EXPECT_EQ(item->getLocalZOrder(), S_box::kItemZ);
        // Taken out, it is a drop target again.
        box().nodeTouchBegan(*item);
        EXPECT_FALSE(item->_ignoreDetect);
        item->removeFromParent();
    }
    // Five of the six cases are taken, so the refused one must not play the drop sound.
    EXPECT_EQ(plays(S_box::kDropSound), 5);
}

TEST_F(ToyBoxTest, AToyDraggedOverTheBoxLiesInIt) {
    enter();
    h.root()->setPositionX(-1500 * h.root()->getScaleX());
    h.frames(2);
    common::DynamicNode* toy = itemAt(*h.root(), {1900, 60}, {40, 40}, "D_toy");
    ASSERT_NE(toy, nullptr);
    h.frames(1);
    // Converted after the scroll, because the world position moves with the root. The y of 140
    // lies above the box's height of 130.
    const engine::Vec2 over = box().convertToWorldSpace({95, 140});
    h.drag(h.centreOf(*toy), over);
    h.wait(1);
    EXPECT_TRUE(inBox(*toy));
    EXPECT_TRUE(toy->_ignoreDetect);
}

TEST_F(ToyBoxTest, TheTwentyFirstItemGoesToTheFloorInFront) {
    enter();
    // All items are dropped at the same point, so overlapping is no reason for refusal; only the
    // count is.
    for (int i = 0; i < S_box::kCapacity; ++i) ASSERT_TRUE(inBox(*drop({95, 100}, {30, 30}))) << i;
    common::DynamicNode* last = drop({95, 100}, {30, 30});
    EXPECT_FALSE(inBox(*last));
    EXPECT_LT(last->getBottomY(), box().getBottomY());
}

TEST_F(ToyBoxTest, CharactersNeverGoInHighOnesGoBehind) {
    enter();
    const nlohmann::json role = {{"name", "21"}};
    // The two drops differ in height alone: from 120 the character ends no lower than the box's
    // bottom, from 50 it ends below it.
    common::DynamicNode* high = drop({95, 120}, {40, 80}, "R_role", role);
    ASSERT_NE(high, nullptr);
    EXPECT_FALSE(inBox(*high));
    EXPECT_GE(high->getBottomY(), box().getBottomY());
    common::DynamicNode* low = drop({95, 50}, {40, 80}, "R_role", role);
    EXPECT_FALSE(inBox(*low));
    EXPECT_LT(low->getBottomY(), box().getBottomY());
}

TEST_F(ToyBoxTest, ItemsInTheBoxAreNoDropTargetsAfterAVisit) {
    enter();
    drop({95, 100}, {40, 40});
    reenter();
    int held = 0;
    for (const auto& c : box().getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && item->isItem()) {
            ++held;
            EXPECT_TRUE(item->_ignoreDetect);
        }
    // Also guards the loop above, which would pass without checking a thing if the item had been
    // lost between the visits.
    EXPECT_EQ(held, 1);
}

TEST_F(ToyBoxTest, TheWrappingPaperShowsItsSheetsLeftAndRefillsWhenUsedUp) {
    struct Case {
        int paperNum;
        std::vector<bool> shown;
    };
    // A count of 2 hides the third sheet. A count of 0 means the stack is used up and shows the
    // same three sheets as a count of 3.
    for (const Case& c : {Case{2, {true, true, false}}, Case{0, {true, true, true}}, Case{3, {true, true, true}}}) {
        SCOPED_TRACE(c.paperNum);
        enter();
        auto* counter = h.as<S_cashier>("S_cashier");
        ASSERT_NE(counter, nullptr);
        auto rec = common::Record::make("S_packingpaper", {{"position", {40, 110}}, {"paperNum", c.paperNum}});
        auto stack = std::dynamic_pointer_cast<S_packingpaper>(common::ZimoTool::instance().loadUI(rec, counter));
        ASSERT_NE(stack, nullptr);
        // The counter keeps a weak pointer to its stack, and loading the record with the counter
        // as parent must have set it.
        EXPECT_EQ(counter->_packingPaper.lock(), stack);
        EXPECT_EQ(stack->getContentSize(), (engine::Size{160, 100}));
        ASSERT_EQ(stack->_papers.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(stack->_papers[i].sprite->isVisible(), c.shown[i]) << i;
        EXPECT_EQ(stack->_papers[1]._initPos, (engine::Vec2{71.7, 49.9}));
        h.leave();
    }
}

}  // namespace
