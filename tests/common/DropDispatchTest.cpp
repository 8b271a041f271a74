/*
 * Drags an item over test pieces in a small scene and checks which pieces are offered it, in what
 * order, and where the item and its saved record end up. A drop test fills the shared table with
 * records, enters the scene built from it, drags by screen points, and then compares the journal,
 * where the test pieces write what they took, refused or lost. Table and journal live outside the
 * fixture, so they have to be set or cleared before the scene is entered. A last test checks that
 * the scene router turns down a name it does not know.
 */
#include <gtest/gtest.h>

#include "TestLocation.h"

namespace {

using testloc::journal;

nlohmann::json rec(const std::string& node, nlohmann::json params, nlohmann::json child = nullptr) {
    nlohmann::json r = {{"node", node}, {"params", params}};
    if (!child.is_null()) r["child"] = child;
    return r;
}

class DropDispatchTest : public ::testing::Test {
protected:
    // The journal outlasts a single test, so lines left by an earlier one would spoil the exact
    // comparisons.
    void SetUp() override { journal().clear(); }
    void enterWith(nlohmann::json table) {
        testloc::TestMain::table() = std::move(table);
        h.enter("testroom");
    }
    test::Harness h{testloc::opener()};
};

TEST_F(DropDispatchTest, PiecesAreOfferedByDepthThenArrivalAndRefusalsFallThrough) {
    // Three overlapping pieces: a refuser in front (z 5), two shelves behind it at equal
    // depth, the later one first among them.
    enterWith({rec("S_shelf", {{"position", {500, 100}}, {"z", 1}, {"tag", 1}}),
               rec("S_shelf", {{"position", {520, 100}}, {"z", 1}, {"tag", 2}}),
               rec("S_refuser", {{"position", {510, 100}}, {"z", 5}, {"tag", 3}}),
               rec("D_ball", {{"position", {1500, 50}}})});
    auto* ball = h.as<common::DynamicNode>("D_ball");
    ASSERT_NE(ball, nullptr);
    auto order = common::ZimoTool::instance().dropCandidates(*ball);
    // At x 1500 the ball is far from the pieces around x 510, so nothing is a candidate before the
    // drag.
    EXPECT_TRUE(order.empty());

    h.drag(h.centreOf(*ball), h.centreOf(*h.object("S_refuser")));
    // Shelf 1 has no line: the offer ends with the first piece that takes the item.
    EXPECT_EQ(journal(), (std::vector<std::string>{"refuser 3 refused", "shelf 2 took"}));
    EXPECT_EQ(ball->getParent(), h.object("S_shelf", 2));
    EXPECT_TRUE(h.errors.empty());
}

// Pieces are offered a drop in the order the child sees them: front first as the whole
// world is drawn, not by depth compared across different holders. Every piece refuses,
// so the journal shows the whole order. Children of pieces stand in their holder's
// units: a refuser is 200 x 100, anchored at its bottom middle.
TEST_F(DropDispatchTest, PiecesAreOfferedFrontFirstAsTheWorldIsDrawn) {
    struct Case {
        const char* what;
        nlohmann::json table;
        std::vector<std::string> order;
    };
    auto refuser = [](int tag, double x, double z, nlohmann::json child = nullptr) {
        return rec("S_refuser", {{"position", {x, 100}}, {"z", z}, {"tag", tag}}, std::move(child));
    };
    // x 100 is the middle of a holder 200 wide, so the child covers its holder exactly. Under a
    // holder at x 500 both span 400 to 600, and draw order alone decides.
    auto inner = [](int tag, double z) {
        return rec("S_refuser", {{"position", {100, 0}}, {"z", z}, {"tag", tag}});
    };
    // In the second case the world is painted 2, 21, 1, 11, and the offers run backwards through
    // that. Comparing bare depths would wrongly put 21 first, for its z of 100.
    const Case cases[] = {
        {"siblings: higher depth first, then the later one",
         {refuser(1, 500, 1), refuser(2, 510, 1), refuser(3, 520, 5)},
         {"refuser 3 refused", "refuser 2 refused", "refuser 1 refused"}},
        {"a deep child of a holder behind comes after a shallow child of a holder in front",
         {refuser(1, 500, 10, {inner(11, 0)}), refuser(2, 510, 5, {inner(21, 100)})},
         {"refuser 11 refused", "refuser 1 refused", "refuser 21 refused", "refuser 2 refused"}},
        {"a child of negative depth is drawn behind its holder",
         {refuser(1, 500, 0, {inner(11, -1), inner(12, 1)})},
         {"refuser 12 refused", "refuser 1 refused", "refuser 11 refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test, not once per case, so the loop has to clear the journal
        // itself.
        journal().clear();
        nlohmann::json table = c.table;
        table.push_back(rec("D_ball", {{"position", {1500, 50}}}));
        testloc::TestMain::table() = table;
        h.enter("testroom", {{"isReset", true}});  // the shipped table again
        auto* ball = h.as<common::DynamicNode>("D_ball");
        ASSERT_NE(ball, nullptr);
        h.drag(h.centreOf(*ball), h.centreOf(*h.object("S_refuser")));
        EXPECT_EQ(journal(), c.order);
        EXPECT_EQ(ball->getParent(), h.root());
    }
}

TEST_F(DropDispatchTest, AnItemNobodyTakesFallsToTheFloorAndIsSavedThere) {
    enterWith({rec("S_refuser", {{"position", {500, 100}}, {"tag", 1}}), rec("D_ball", {{"position", {1500, 250}}})});
    auto* ball = h.as<common::DynamicNode>("D_ball");
    h.drag(h.centreOf(*ball), h.centreOf(*h.object("S_refuser")));
    EXPECT_EQ(journal(), (std::vector<std::string>{"refuser 1 refused"}));
    EXPECT_EQ(ball->getParent(), h.root());
    h.wait(2);
    auto saved = h.layout();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1]["node"], "D_ball");
    EXPECT_NEAR(saved[1]["params"]["position"][0].get<double>(), ball->getPositionX(), 1e-6);
    EXPECT_FALSE(ball->_ignoreTouch);
}

TEST_F(DropDispatchTest, PiecesThatIgnoreDropsAreNeverAsked) {
    enterWith({rec("S_refuser", {{"position", {500, 100}}, {"tag", 1}}), rec("D_ball", {{"position", {1500, 50}}})});
    // Set after the scene is built, so the flag has to be honoured at the time of the drop. A
    // piece that was asked would have written a refusal.
    h.object("S_refuser")->_ignoreDetect = true;
    auto* ball = h.as<common::DynamicNode>("D_ball");
    h.drag(h.centreOf(*ball), h.centreOf(*h.object("S_refuser")));
    EXPECT_TRUE(journal().empty());
}

TEST_F(DropDispatchTest, LiftingAnItemCallsItsHolderAndRefilesItsRecord) {
    enterWith({rec("S_shelf", {{"position", {500, 100}}, {"tag", 1}}, {rec("D_ball", {{"position", {100, 50}}})})});
    auto* ball = h.as<common::DynamicNode>("D_ball");
    ASSERT_EQ(ball->getParent(), h.object("S_shelf"));
    engine::Vec2 start = h.centreOf(*ball);
    h.drag(start, start + engine::Vec2{800, 0});
    EXPECT_EQ(journal().front(), "shelf 1 lost D_ball");
    h.wait(2);
    auto saved = h.layout();
    ASSERT_EQ(saved.size(), 2u);
    // The emptied holder loses the key itself rather than keeping an empty list, and the ball
    // becomes a second top-level record.
    EXPECT_FALSE(saved[0].contains("child"));
    EXPECT_EQ(saved[1]["node"], "D_ball");
}

}  // namespace

namespace {

TEST(SceneRouterTest, AnUnknownSceneNameKeepsTheRunningScene) {
    test::Harness h{testloc::opener()};
    testloc::TestMain::table() = nlohmann::json::array();
    common::SceneRouter::instance().setKnows([](const std::string& n) { return n == "testroom"; });
    h.enter("testroom");
    engine::Scene* before = engine::Director::instance().getRunningScene();
    EXPECT_FALSE(common::SceneRouter::instance().enter("nowhere", nlohmann::json::object()));
    h.frames(2);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), before);
    // The router is a shared instance, so the name check is taken off again for later tests.
    common::SceneRouter::instance().setKnows({});
}

}  // namespace
