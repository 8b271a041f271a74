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
    EXPECT_TRUE(order.empty());

    h.drag(h.centreOf(*ball), h.centreOf(*h.object("S_refuser")));
    EXPECT_EQ(journal(), (std::vector<std::string>{"refuser 3 refused", "shelf 2 took"}));
    EXPECT_EQ(ball->getParent(), h.object("S_shelf", 2));
    EXPECT_TRUE(h.errors.empty());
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
    common::SceneRouter::instance().setKnows({});
}

}  // namespace
