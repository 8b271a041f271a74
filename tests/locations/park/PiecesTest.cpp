/*
 * Exercises the park's small pieces (street lamps, grasses, a tyre, railings and the dustbin)
 * inside a built park scene. A test enters the park, looks a piece up by type and occurrence
 * number, calls its touch or drop handler directly, lets the harness clock run, and reads the
 * piece's own state, the sound log and the saved layout. The waits are chosen around the length of
 * each animation, so changing a duration in a piece can break them. Raw piece pointers belong to
 * the built scene and must be fetched again after the park is left.
 */
#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mermaidpark/app/park/node/S_Roadblocks.h"
#include "locations/korvel_mermaidpark/app/park/node/S_dustbin.h"
#include "locations/korvel_mermaidpark/app/park/node/S_grass1.h"
#include "locations/korvel_mermaidpark/app/park/node/S_streetlight.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tyre.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

// Counts occurrence numbers up from 1 and stops at the first lookup that gives null, so the list
// is in lookup order. The pointers do not own the lamps; collect them again after a leave and
// enter.
std::vector<S_streetlight*> lamps(const test::Harness& h) {
    std::vector<S_streetlight*> out;
    for (int n = 1; auto* l = h.as<S_streetlight>("S_streetlight", n); ++n) out.push_back(l);
    return out;
}

TEST_F(ParkTest, AtEasterTheTagTwoLampIsGoneAndItsRecordStays) {
    enter();
    EXPECT_EQ(lamps(h).size(), 6u);
    h.leave();
    // The date must change before the second enter, because the lamps are built there. Clearing
    // the layout memory makes that build read what the store holds.
    easter();
    common::SavedLayouts::instance().clearMemory();
    enter();
    auto now = lamps(h);
    EXPECT_EQ(now.size(), 5u);
    for (auto* l : now) EXPECT_EQ(l->_tag, 1);
    // The list of live lamps is one short, yet record 14 still describes the tag 2 lamp: the
    // holiday affects what is built and not what is saved.
    EXPECT_EQ(h.layout()[14]["node"], "S_streetlight");
    EXPECT_EQ(h.layout()[14]["params"]["tag"], 2);
}

TEST_F(ParkTest, ATapSwitchesAStreetLampOffAndOnWithItsSounds) {
    enter();
    S_streetlight* lamp = lamps(h).front();
    ASSERT_TRUE(lamp->isLit());
    ASSERT_NE(lamp->_light, nullptr);
    EXPECT_EQ(lamp->_light->getOpacity(), S_streetlight::kGlowOpacity);
    EXPECT_EQ(lamp->getPictureName(), "park/static/streetlight/1_1.png");
    // The handler is called directly, so no hit test is involved and the coordinates play no part
    // in finding the lamp.
    lamp->onTouchBegan2(0, 0, {});
    EXPECT_FALSE(lamp->isLit());
    EXPECT_EQ(plays("sfx26106005"), 1);
    EXPECT_EQ(lamp->getPictureName(), "park/static/streetlight/1_2.png");
    ASSERT_NE(lamp->_lampAct, nullptr);
    // By 0.35 s the switch-off has run out: the glow is hidden, the action pointer is back to null
    // and the scale is restored. The second tap therefore starts from a lamp at rest.
    h.wait(0.35);
    EXPECT_FALSE(lamp->_light->isVisible());
    EXPECT_EQ(lamp->_lampAct, nullptr);
    EXPECT_DOUBLE_EQ(lamp->getScaleX(), 1);
    lamp->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(lamp->isLit());
    EXPECT_EQ(plays("sfx26106006"), 1);
    h.wait(0.25);
    EXPECT_TRUE(lamp->_light->isVisible());
    EXPECT_EQ(lamp->_light->getOpacity(), S_streetlight::kGlowOpacity);
    // The tag 2 lamp's glow hangs lower.
    S_streetlight* two = nullptr;
    for (auto* l : lamps(h))
        if (l->_tag == 2) two = l;
    ASSERT_NE(two, nullptr);
    // Both offsets are measured down from the lamp's own height, 50 against 20, so the check holds
    // for lamps of different sizes.
    EXPECT_DOUBLE_EQ(two->_light->getPositionY(), two->getContentSize().height - 50);
    EXPECT_DOUBLE_EQ(lamp->_light->getPositionY(), lamp->getContentSize().height - 20);
}

TEST_F(ParkTest, GrassKindsHaveTheirNightPictures) {
    struct Case {
        int typeId, tag;
        bool night;
    };
    // Night pictures do not follow a tag range: for type 2, tags 1 and 5 have one while 2, 6 and
    // 11 do not. Types 3 and 4 are sampled with one tag each.
    const Case cases[] = {{1, 1, true},  {1, 2, true},  {1, 3, false}, {2, 1, true},  {2, 2, false},
                          {2, 5, true},  {2, 6, false}, {2, 11, false}, {3, 1, false}, {4, 2, false}};
    for (const Case& c : cases) EXPECT_EQ(S_grass1::hasNightPicture(c.typeId, c.tag), c.night) << c.typeId << "/" << c.tag;
    enter();
    for (int n = 1; auto* g = h.as<S_grass1>("S_grass1", n); ++n) {
        // The grasses the layout builds must agree with the static rule both ways: a night node
        // where it says true, none where it says false. By day the node exists but stays hidden.
        EXPECT_EQ(g->_nightNode != nullptr, S_grass1::hasNightPicture(g->_typeId, g->_tag)) << g->_tag;
        if (!g->_nightNode) continue;
        EXPECT_EQ(g->_nightNode->getPictureName(), "park/static/grass/2_" + std::to_string(g->_tag) + "_n.png");
        EXPECT_FALSE(g->_nightNode->isVisible());
        EXPECT_DOUBLE_EQ(g->_nightNode->getScale(), S_grass1::kNightScale);
    }
}

TEST_F(ParkTest, ATapOnABushShedsLeavesAndOnASmallGrassOnlySquashes) {
    enter();
    for (int kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        auto rec = common::Record::make("S_grass1", {{"position", {600, 200}}, {"typeId", kind}, {"tag", 1}});
        auto g = std::dynamic_pointer_cast<S_grass1>(common::ZimoTool::instance().loadUI(rec, h.root()));
        // Shed leaves become children of the main layer and not of the grass, so that is where
        // they are counted. Kinds 1 and 2 must raise the count; kinds 3 and 4 must leave it as it
        // was.
        const std::size_t before = main()->getChildrenCount();
        EXPECT_TRUE(g->onTouchBegan2(640, 300, {}));
        EXPECT_TRUE(g->_isTouch);
        EXPECT_EQ(main()->getChildrenCount() > before, kind <= 2);
        // A second tap during the squash does nothing.
        const std::size_t children = main()->getChildrenCount();
        g->onTouchBegan2(640, 300, {});
        EXPECT_EQ(main()->getChildrenCount(), children);
        // The squash is sampled at 0.1 s, when the width is at 1.1, and again at 0.35 s, when the
        // scale is back to 1 and the touch flag is cleared.
        h.wait(0.1);
        EXPECT_DOUBLE_EQ(g->getScaleX(), 1.1);
        h.wait(0.25);
        EXPECT_FALSE(g->_isTouch);
        EXPECT_DOUBLE_EQ(g->getScaleY(), 1);
        g->removeFromParent(true);
    }
}

TEST_F(ParkTest, RailingsAndTyresSquashAndTakeNoDrops) {
    enter();
    auto* tyre = h.as<S_tyre>("S_tyre");
    ASSERT_NE(tyre, nullptr);
    EXPECT_TRUE(tyre->_ignoreDetect);
    EXPECT_EQ(tyre->getPictureName(), "park/static/tyre/2.png");
    tyre->onTouchBegan2(0, 0, {});
    tyre->onTouchBegan2(0, 0, {});
    // Two taps with no time between them give one sound, so the second is ignored while the first
    // squash runs.
    EXPECT_EQ(plays("sfx26101027"), 1);
    h.wait(0.1);
    EXPECT_DOUBLE_EQ(tyre->getScaleX(), 1.1);
    EXPECT_DOUBLE_EQ(tyre->getScaleY(), 0.9);
    h.wait(0.25);
    EXPECT_FALSE(tyre->_isTouch);
    EXPECT_DOUBLE_EQ(tyre->getScaleY(), 1);

    auto* railing = h.as<S_Roadblocks>("S_Roadblocks");
    ASSERT_NE(railing, nullptr);
    EXPECT_EQ(railing->_ribbon, nullptr);
    // The whole sound log is counted, so a railing tap that played any sound at all would show.
    const int sounds = static_cast<int>(zk::sound().events().size());
    railing->onTouchBegan2(0, 0, {});
    EXPECT_EQ(static_cast<int>(zk::sound().events().size()), sounds);
    // The ribboned railings on the platform wave and take no taps.
    auto* ribboned = h.as<S_Roadblocks>("S_Roadblocks", 2);
    ASSERT_NE(ribboned, nullptr);
    EXPECT_EQ(ribboned->_tag, 2);
    EXPECT_TRUE(ribboned->_ignoreTouch);
    ASSERT_NE(ribboned->_ribbon, nullptr);
    EXPECT_GT(ribboned->_ribbon->getNumberOfRunningActions(), 0u);
    // A drop over a tyre is never offered to it.
    common::DynamicNode* flower = dropAt(*tyre, {75, 40}, {20, 20});
    for (auto* c : common::ZimoTool::instance().dropCandidates(*flower)) EXPECT_NE(c, tyre);
}

// Enters the park for each test and keeps the bin at hand. The base SetUp must run first, since it
// resets the globals and writes the data the park is built from. A failed ASSERT here makes gtest
// skip the test body, so tests can use the pointer unchecked.
class ParkDustbinTest : public ParkTest {
protected:
    void SetUp() override {
        ParkTest::SetUp();
        enter();
        bin = h.as<S_dustbin>("S_dustbin");
        ASSERT_NE(bin, nullptr);
    }
    S_dustbin* bin = nullptr;
};

TEST_F(ParkDustbinTest, ItemsFallInThroughTheMouthOnTheirSide) {
    const double w = bin->getContentSize().width;
    for (double x : {w * 0.3, w * 0.7}) {
        SCOPED_TRACE(x);
        common::DynamicNode* item = dropAt(*bin, {x, 30}, {20, 20});
        // The weak pointer watches the item without keeping it alive, so its expiry proves that
        // nothing still holds the swallowed node.
        std::weak_ptr<engine::Node> weak = item->weak_from_this();
        EXPECT_TRUE(bin->staticJudgeNode(*item));
        EXPECT_TRUE(bin->_dropping);
        // The item loses its record as soon as the bin accepts it, before the fall is over, so
        // leaving the park in mid-fall cannot save it.
        EXPECT_EQ(item->_myInfo, nullptr);
        h.wait(0.31);
        EXPECT_TRUE(weak.expired());
        EXPECT_FALSE(bin->_dropping);
    }
    EXPECT_EQ(plays("sfx26102061"), 2);
}

TEST_F(ParkDustbinTest, TheMouthIsChosenByTheSideTheItemLandsOn) {
    const double w = bin->getContentSize().width;
    struct Case {
        double x;
        double mouthX;
    };
    for (const Case& c : {Case{w * 0.25, w / 4}, Case{w * 0.75, w * 3 / 4}}) {
        common::DynamicNode* item = dropAt(*bin, {c.x, 30}, {20, 20});
        std::weak_ptr<engine::Node> weak = item->weak_from_this();
        bin->staticJudgeNode(*item);
        // The fall is over by 0.31 s, as the test above shows, so at 0.28 s the item still exists
        // and is almost at its mouth. The tolerance of 3 covers the distance left.
        h.wait(0.28);
        auto n = weak.lock();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getParent(), bin);
        EXPECT_NEAR(n->getPositionX(), c.mouthX, 3) << c.x;
        EXPECT_EQ(n->getLocalZOrder(), 1);
        // Lets the fall finish, 0.38 s in all, so the next item meets a bin that is no longer
        // dropping.
        h.wait(0.1);
    }
}

TEST_F(ParkDustbinTest, WhatItDoesNotSwallowGoesToTheGround) {
    const double bw = bin->getWorldBoundingBox().size.width;
    // As wide as the bin.
    common::DynamicNode* wide = dropAt(*bin, {bw / 2, 30}, {bw, 20});
    // A true result means the bin dealt with the item, not that it swallowed it. The idle
    // _dropping flag and the kept record tell the two apart.
    EXPECT_TRUE(bin->staticJudgeNode(*wide));
    EXPECT_FALSE(bin->_dropping);
    EXPECT_NE(wide->_myInfo, nullptr);
    // Marked to stay out.
    common::DynamicNode* kept = dropAt(*bin, {50, 30}, {20, 20});
    kept->_ignoreDustbin = true;
    EXPECT_TRUE(bin->staticJudgeNode(*kept));
    EXPECT_FALSE(bin->_dropping);
    // Below the bin's bottom, at x 10 of the bin: moved 30 units right first.
    common::DynamicNode* low = dropAt(*bin, {10, -5}, {20, 20});
    const double x = low->getPositionX();
    EXPECT_TRUE(bin->staticJudgeNode(*low));
    EXPECT_FALSE(bin->_dropping);
    EXPECT_NEAR(low->getPositionX(), x + 30, 1e-6);
    // A character over the bin stands in front of it; one right of its width is refused.
    common::RoleNode* over = roleAt(*bin, {50, 30}, "child");
    EXPECT_TRUE(bin->staticJudgeNode(*over));
    EXPECT_FALSE(bin->_dropping);
    common::RoleNode* right = roleAt(*bin, {bw + 5, 30}, "child", "10");
    EXPECT_FALSE(bin->staticJudgeNode(*right));
    h.wait(1);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(ParkDustbinTest, ASwallowedItemDoesNotComeBack) {
    common::DynamicNode* item = dropAt(*bin, {40, 30}, {20, 20});
    // Saving first puts the item's record in the layout count. Without it there would be no record
    // for the swallow to take away, and the expected saved - 1 would fail.
    common::ZimoTool::instance().saveData(*item);
    const std::size_t saved = h.layout().size();
    bin->staticJudgeNode(*item);
    h.wait(0.5);
    EXPECT_EQ(h.layout().size(), saved - 1);
    // Reading the layout back from the store shows that the removal was written there too. The bin
    // pointer is stale from here on.
    comeBack();
    EXPECT_EQ(h.layout().size(), saved - 1);
}

TEST_F(ParkDustbinTest, TheDropBoxIsTallerAndTheNightShadeDarkensTheBin) {
    const engine::Rect own = bin->getWorldBoundingBox();
    // Only the height grows: a bin 100 high takes drops up to 130.
    EXPECT_DOUBLE_EQ(bin->getInteractiveBox().size.height, own.size.height * 1.3);
    EXPECT_FALSE(bin->_mask_n->isVisible());
    bin->night();
    h.wait(1);
    EXPECT_TRUE(bin->_mask_n->isVisible());
    EXPECT_EQ(bin->_mask_n->getOpacity(), 50);
    EXPECT_EQ(bin->_mask_n->getColor(), (engine::Color3{0, 0, 0}));
    bin->daytime();
    h.wait(1);
    EXPECT_FALSE(bin->_mask_n->isVisible());
}

}  // namespace
