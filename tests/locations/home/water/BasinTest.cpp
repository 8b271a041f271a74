/*
 * Checks where the bathroom sink lets dropped things rest, when those things refuse drops
 * themselves, and what its tap sets running. Drops go straight to staticJudgeNode, which answers
 * whether the sink took the node; a taken item hops to its place, so positions are read after a
 * short wait. The tap is worked by real touches on its picture, and the effects are then read from
 * the sink's fields and the sound system.
 */
#include <optional>

#include "WaterFixture.h"
#include "locations/korvel_home/app/home/node/S_bathroom_sink.h"
#include "locations/korvel_home/app/home/node/S_tap2.h"

namespace {

using korvel_home::S_bathroom_sink;
using korvel_home::S_tap2;

class BasinTest : public watertest::WaterTest {
protected:
    S_bathroom_sink* basin() { return h.as<S_bathroom_sink>("S_bathroom_sink"); }
    // There can be several S_tap2 nodes, so the right one is picked by its _tag. Counting starts
    // at 1 and ends at the first number for which the lookup gives null.
    S_tap2* basinTap() {
        for (int n = 1; auto* t = h.as<S_tap2>("S_tap2", n); ++n)
            if (t->_tag == S_tap2::kBasinTap) return t;
        return nullptr;
    }
};

TEST_F(BasinTest, TheDropBandsPutThingsInTheCabinetOnEitherSideOrInTheBowl) {
    struct Case {
        const char* what;
        engine::Size size;
        engine::Vec2 ref;
        const char* type;
        std::optional<engine::Vec2> rest;  // nothing: refused
        // In the rows below an item in the cabinet gets 300 minus its resting y (30 gives 270),
        // one in the bowl 350 minus it (120 gives 230), and one on either side 0.
        double z = 0;
        bool noDrops = false;  // it and its children take no drops while they lie there
    };
    // Each zone holds an item within its own limits. The bowl keeps x between 110 and 173 and y
    // between 110 and 120, so {85, 150} rests at {110, 120}. The left side always uses x 55 and
    // keeps y between 100 and 130. Garments are refused even where the size and the point fit.
    const Case cases[] = {
        {"cabinet", {40, 30}, {100, 30}, "D_toy", engine::Vec2{100, 30}, 270, true},
        {"cabinet, clamped to its floor", {40, 30}, {100, 60}, "D_toy", engine::Vec2{100, 40}, 260, true},
        {"cabinet height at x 60 is no band", {40, 30}, {59.9, 30}, "D_toy", std::nullopt},
        {"cabinet height at x 255 is no band", {40, 30}, {255.1, 30}, "D_toy", std::nullopt},
        {"just under 80 high: cabinet", {40, 79.9}, {100, 10}, "D_toy", engine::Vec2{100, 10}, 290, true},
        {"80 high is not for the cabinet", {40, 80.1}, {100, 30}, "D_toy", std::nullopt},
        {"top left: x 55 whatever the width", {60, 30}, {30, 150}, "D_toy", engine::Vec2{55, 130}},
        {"top left, low", {20, 30}, {70, 98}, "D_toy", engine::Vec2{55, 100}},
        {"top right: x 225", {30, 30}, {240, 150}, "D_toy", engine::Vec2{225, 110}},
        {"bowl, its left end", {30, 30}, {85, 150}, "D_toy", engine::Vec2{110, 120}, 230},
        {"bowl, its right end", {30, 30}, {200, 105}, "D_toy", engine::Vec2{173, 110}, 240},
        {"65 wide above y 97", {65.1, 30}, {150, 150}, "D_toy", std::nullopt},
        {"just under y 175: the bowl", {30, 30}, {150, 174.9}, "D_toy", engine::Vec2{150, 120}, 230},
        {"at y 175", {30, 30}, {150, 175.1}, "D_toy", std::nullopt},
        {"at y 97", {30, 30}, {150, 96.9}, "D_toy", std::nullopt},
        {"a garment, also in the cabinet band", {40, 30}, {100, 30}, "D_clothes", std::nullopt},
        {"a garment on the top left", {20, 20}, {40, 150}, "D_clothes", std::nullopt},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*basin(), c.ref, c.size, c.type);
        const bool taken = basin()->staticJudgeNode(*item);
        EXPECT_EQ(taken, c.rest.has_value()) << c.what;
        if (!c.rest) {
            EXPECT_EQ(item->getParent(), h.root()) << c.what;
            // Taken away before the next row, so that no row finds the item of an earlier one in
            // its way.
            item->removeFromParent(true);
            continue;
        }
        ASSERT_EQ(item->getParent(), basin()) << c.what;
        ASSERT_TRUE(item->_placeNodeAction) << c.what;  // a hop of height 2
        h.wait(0.3);
        EXPECT_NEAR(item->getPositionX(), c.rest->x, 1e-9) << c.what;
        EXPECT_NEAR(item->getPositionY(), c.rest->y, 1e-9) << c.what;
        EXPECT_NEAR(item->getLocalZOrder(), c.z, 1e-9) << c.what;
        EXPECT_EQ(item->_ignoreDetect, c.noDrops) << c.what;
        item->removeFromParent(true);
    }
    // A character is refused.
    common::RoleNode* role = roleAt(*basin(), {150, 150});
    EXPECT_FALSE(basin()->staticJudgeNode(*role));
}

TEST_F(BasinTest, ItemsInTheBasinTakeNoDropsAfterAVisitUntilTheyAreLifted) {
    common::DynamicNode* onTop = itemAt(*basin(), {230, 150}, {20, 20});
    basin()->staticJudgeNode(*onTop);
    // A fresh drop on the right side leaves the flag clear, unlike one in the cabinet. It is the
    // next visit that sets it, wherever in the basin the item lies.
    EXPECT_FALSE(onTop->_ignoreDetect);
    revisit();
    std::vector<common::DynamicNode*> items;
    for (const auto& c : basin()->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) items.push_back(d);
    ASSERT_EQ(items.size(), 10u);  // three towels, three salts, toothpaste, brush, glass, and the toy
    for (auto* d : items) EXPECT_TRUE(d->_ignoreDetect) << d->_typeName;
    common::ZimoTool::instance().pickNode(*items.front());
    EXPECT_FALSE(items.front()->_ignoreDetect);
}

TEST_F(BasinTest, ItsTapRunsOnlyTheStream) {
    // Dropped over the bowl before the tap opens, so that opening it finds a cup to fill.
    common::DynamicNode* cup = itemAt(*basin(), {150, 150}, {20, 30}, "D_cup");
    basin()->staticJudgeNode(*cup);
    ASSERT_NE(basinTap(), nullptr);
    bringIntoView(*basin());
    const engine::Rect tapBox = basinTap()->getWorldBoundingBox();
    // One world point serves both taps, which holds only while the scene does not scroll between
    // them.
    const engine::Vec2 onTap{tapBox.midX(), tapBox.maxY() - 10};
    h.tap(onTap);
    EXPECT_TRUE(basinTap()->isOpen());
    EXPECT_TRUE(basin()->_isOpen);
    EXPECT_TRUE(basin()->_openTag);
    EXPECT_TRUE(basin()->_water->isVisible());
    EXPECT_TRUE(zk::sound().isPlaying(basin()->_waterSound));
    EXPECT_EQ(cup->_myInfo->params["isFull"], true);
    // Two seconds give a delayed effect time to appear, so the empty fields below do not merely
    // mean that it is late.
    h.wait(2);
    EXPECT_EQ(basin()->_waterFlower, nullptr);
    EXPECT_TRUE(basin()->_waves.empty());
    EXPECT_EQ(basin()->_floatAct, nullptr);
    EXPECT_EQ(cup->_moveAct, nullptr);

    h.tap(onTap);
    // The flag and the sound change with the tap itself, while the stream's picture is given 0.4 s
    // to disappear.
    EXPECT_FALSE(basin()->_isOpen);
    EXPECT_FALSE(zk::sound().isPlaying(basin()->_waterSound));
    h.wait(0.4);
    EXPECT_FALSE(basin()->_water->isVisible());
}

}  // namespace
