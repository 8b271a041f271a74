#include <optional>

#include "KitchenFixture.h"
#include "locations/korvel_home/app/home/node/S_normal.h"
#include "locations/korvel_home/app/home/node/S_refrigerator.h"
#include "locations/korvel_home/app/home/node/S_refrigerator_door.h"

namespace {

using korvel_home::S_refrigerator;
using korvel_home::S_refrigerator_door;

class RefrigeratorTest : public kitchentest::KitchenTest {
protected:
    S_refrigerator* fridge() const { return piece<S_refrigerator>("S_refrigerator"); }
    // 1 the lower door, 2 the upper one.
    S_refrigerator_door* door(int n) const { return piece<S_refrigerator_door>("S_refrigerator_door", n); }
    void toggle(int n) {
        door(n)->doorEvent();
        h.wait(0.2);
    }
    // Every item in the refrigerator is shown shrunk exactly when its bottom is at most 260.
    void expectShrunkBelowTheTopBand() {
        for (const auto& c : fridge()->getChildren()) {
            auto* item = dynamic_cast<common::DynamicNode*>(c.get());
            if (!item || !item->isItem()) continue;
            const bool low = bottomIn(*fridge(), *item).y <= S_refrigerator::kShrinkBelow;
            EXPECT_DOUBLE_EQ(item->getScaleX(), item->_size * (low ? S_refrigerator::kShrink : 1)) << item->_typeName;
        }
    }
};

TEST_F(RefrigeratorTest, TheBandsTakeWhatIsShortEnoughAndTheRestFallsToTheFloor) {
    struct Case {
        const char* what;
        engine::Vec2 ref;
        double height;
        std::optional<int> band;  // 1 to 4; nothing: the floor
        bool shrunk;
    };
    const Case cases[] = {
        {"80 high on the top band: it takes below 79", {100, 280}, 80, std::nullopt, false},
        {"60 high on the top band: not shrunk", {100, 280}, 60, 1, false},
        {"80 high lower down: band 2, shrunk", {100, 200}, 80, 2, true},
        {"dropped between 260 and 270: band 2, shrunk as on the next visit", {100, 265}, 60, 2, true},
        {"band 3", {60, 130}, 50, 3, true},
        {"band 4 takes up to 90", {180, 50}, 85, 4, true},
        {"taller than 90: the floor", {100, 150}, 95, std::nullopt, false},
        {"below -5: the floor", {100, -10}, 30, std::nullopt, false},
        {"beyond its width: the floor", {230, 150}, 30, std::nullopt, false},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*fridge(), c.ref, {30, c.height});
        EXPECT_TRUE(fridge()->staticJudgeNode(*item, false)) << c.what;
        h.wait(0.5);
        if (!c.band) {
            EXPECT_EQ(item->getParent(), h.root()) << c.what;
            EXPECT_DOUBLE_EQ(item->getScaleX(), 1) << c.what;
            item->removeFromParent(true);
            continue;
        }
        ASSERT_EQ(item->getParent(), fridge()) << c.what;
        const double scale = c.shrunk ? S_refrigerator::kShrink : 1;
        EXPECT_DOUBLE_EQ(item->getScaleX(), scale) << c.what;
        const S_refrigerator::Band& band = S_refrigerator::kBands[static_cast<std::size_t>(*c.band - 1)];
        const double h = c.height * scale, w = 30 * scale;
        const engine::Vec2 rest = restingPoint(*item);
        EXPECT_GE(rest.y, band.minY + 25 - 1e-9) << c.what;
        EXPECT_LE(rest.y, band.minY + std::min(65 - h / 2, 40.0) + 1e-9) << c.what;
        EXPECT_GE(rest.x, S_refrigerator::kMinX + w / 2 - 1e-9) << c.what;
        EXPECT_LE(rest.x, S_refrigerator::kMaxX - w / 2 + 1e-9) << c.what;
        EXPECT_EQ(item->getLocalZOrder(), band.depth - rest.y) << c.what;
        item->removeFromParent(true);
    }
    // A character is never taken.
    auto* role = roleAt(*fridge(), {100, 130});
    EXPECT_TRUE(fridge()->staticJudgeNode(*role, false));
    EXPECT_EQ(role->getParent(), h.root());
}

TEST_F(RefrigeratorTest, ADropOverAnItemInsideIsHandledByTheBandRule) {
    toggle(1);
    toggle(2);
    auto* first = itemAt(*fridge(), {150, 120}, {30, 40});
    fridge()->staticJudgeNode(*first, false);
    h.wait(0.5);
    // The second one is let go right over the first.
    auto* second = itemAt(*fridge(), bottomIn(*fridge(), *first) + engine::Vec2{0, 5}, {30, 40});
    const auto candidates = common::ZimoTool::instance().dropCandidates(*second);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front()->_typeName, "S_normal");
    letGo(*second);
    ASSERT_EQ(second->getParent(), fridge());
    const double y = restingPoint(*second).y;
    EXPECT_GE(y, S_refrigerator::kBands[2].minY + 25);
    EXPECT_LE(y, S_refrigerator::kBands[2].minY + 40);
    // The forwarding area is made anew at every build and never saved.
    for (const auto& r : fridge()->_myInfo->child) EXPECT_NE(r->node, "S_normal");
}

TEST_F(RefrigeratorTest, ColdAirBlowsFromAnyOpeningUntilEitherDoorCloses) {
    EXPECT_EQ(fridge()->_particle, nullptr);
    door(1)->onTouchBegan2(0, 0, {});  // a tap
    EXPECT_EQ(door(1)->_status, S_refrigerator_door::kOpen);
    EXPECT_EQ(plays(S_refrigerator_door::kOpenSound), 1);
    EXPECT_EQ(plays("sfx26105040"), 1);
    ASSERT_NE(fridge()->_particle, nullptr);
    EXPECT_TRUE(fridge()->_particle->isActive());
    EXPECT_EQ(particles(*fridge(), "bingxiangdakailz"), 1);
    EXPECT_EQ(door(1)->getPosition(), door(1)->_pos + S_refrigerator_door::kOpenOffset);

    toggle(2);
    EXPECT_TRUE(fridge()->_particle->isActive());
    EXPECT_EQ(particles(*fridge(), "bingxianglz"), 1);  // one kept effect for both doors

    // Closing the first door stops the cold air although the second is still open.
    door(1)->doorEvent();
    EXPECT_EQ(plays(S_refrigerator_door::kCloseSound), 1);
    EXPECT_FALSE(fridge()->_particle->isActive());
    EXPECT_EQ(door(1)->getPosition(), door(1)->_pos);
    EXPECT_TRUE(door(1)->_isDoorMove);
    door(1)->doorEvent();  // during its squash: ignored
    EXPECT_EQ(door(1)->_status, S_refrigerator_door::kClosed);
    h.wait(0.2);
    EXPECT_FALSE(door(1)->_isDoorMove);

    // Opening again starts it again.
    toggle(1);
    EXPECT_TRUE(fridge()->_particle->isActive());
}

TEST_F(RefrigeratorTest, StickersStayOnlyOnAClosedDoorAndHideWhileItIsOpen) {
    S_refrigerator_door* upper = door(2);
    const auto layoutStickers = held(*upper, "D_photo");
    ASSERT_EQ(layoutStickers.size(), 2u);
    for (auto* s : layoutStickers) EXPECT_TRUE(s->isVisible());

    // A sticker on the closed lower door stays at depth 1.
    auto* sticker = itemAt(*door(1), {50, 30}, {30, 20}, "D_photo");
    EXPECT_TRUE(door(1)->staticJudgeNode(*sticker, false));
    ASSERT_EQ(sticker->getParent(), door(1));
    EXPECT_EQ(sticker->getLocalZOrder(), S_refrigerator_door::kStickerDepth);
    // Anything else falls.
    auto* toy = itemAt(*door(1), {50, 30}, {30, 20});
    door(1)->staticJudgeNode(*toy, false);
    EXPECT_EQ(toy->getParent(), h.root());
    h.wait(0.3);

    // Opening hides the stickers and makes them untouchable; closing shows them again.
    toggle(1);
    EXPECT_FALSE(sticker->isVisible());
    EXPECT_TRUE(sticker->_ignoreTouch);
    auto* late = itemAt(*door(1), {50, 30}, {30, 20}, "D_photo");
    door(1)->staticJudgeNode(*late, false);
    EXPECT_EQ(late->getParent(), h.root());  // not on an open door
    toggle(1);
    EXPECT_TRUE(sticker->isVisible());
    EXPECT_FALSE(sticker->_ignoreTouch);

    // Saved with the door: it comes back on the next visit.
    revisit();
    EXPECT_EQ(held(*door(1), "D_photo").size(), 1u);
}

TEST_F(RefrigeratorTest, AVisitShowsTheLowerBandsShrunkAndADoorLeftOpenOpen) {
    expectShrunkBelowTheTopBand();
    auto* top = itemAt(*fridge(), {100, 280}, {30, 40});
    fridge()->staticJudgeNode(*top, false);
    toggle(1);
    h.wait(0.5);
    zk::sound().clearEvents();
    revisit();
    expectShrunkBelowTheTopBand();
    EXPECT_EQ(door(1)->_status, S_refrigerator_door::kOpen);
    EXPECT_EQ(door(1)->getPosition(), door(1)->_pos + S_refrigerator_door::kOpenOffset);
    ASSERT_NE(fridge()->_particle, nullptr);
    EXPECT_TRUE(fridge()->_particle->isActive());
    EXPECT_EQ(plays("sfx26105040"), 1);
}

// A finger carries a toy into the open refrigerator just under the top band's line: it goes
// on the band below, shown shrunk as every later visit shows it, at the same place.
TEST_F(RefrigeratorTest, AThingCarriedJustUnderTheTopBandIsShrunkAtOnceAsOnTheNextVisit) {
    bringIntoView(*fridge());
    h.frames(1);
    h.tap(h.centreOf(*door(1)));
    h.tap(h.centreOf(*door(2)));
    h.wait(0.5);
    ASSERT_EQ(door(1)->_status, S_refrigerator_door::kOpen);
    ASSERT_EQ(door(2)->_status, S_refrigerator_door::kOpen);
    common::DynamicNode* toy = itemAt(*fridge(), {-150, 20}, {30, 40});
    // Held by its middle, let go with its bottom at 265 in the refrigerator.
    const engine::Vec2 from = h.centreOf(*toy);
    const engine::Vec2 bottom = h.root()->convertToWorldSpace(bottomIn(*h.root(), *toy));
    h.drag(from, fridge()->convertToWorldSpace({100, 265}) + (from - bottom), 8);
    h.wait(0.5);
    ASSERT_EQ(toy->getParent(), fridge());
    EXPECT_LE(restingPoint(*toy).y, S_refrigerator::kShrinkBelow) << "it rests on the band below the top one";
    EXPECT_DOUBLE_EQ(toy->getScaleX(), S_refrigerator::kShrink);
    const engine::Vec2 world = h.root()->convertToNodeSpace(toy->getParent()->convertToWorldSpace(toy->getPosition()));

    revisit();
    common::DynamicNode* again = nullptr;
    for (const auto& c : fridge()->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_toy") again = d;
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->getScaleX(), S_refrigerator::kShrink);
    const engine::Vec2 back = h.root()->convertToNodeSpace(again->getParent()->convertToWorldSpace(again->getPosition()));
    EXPECT_NEAR(back.x, world.x, 1e-6);
    EXPECT_NEAR(back.y, world.y, 1e-6);
}

}  // namespace
