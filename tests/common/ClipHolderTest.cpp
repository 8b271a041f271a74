#include <gtest/gtest.h>

#include "TestLocation.h"
#include "common/records/SavedLayouts.h"
#include "engine/nodes/ClippingNode.h"

namespace {

using testloc::journal;

// A piece that keeps what it takes in a clipping node of its own, as a slot does: the
// clip is no scene object and has no record.
class T_clipShelf : public common::StaticNode {
public:
    std::string TAG() const override { return "T_clipShelf"; }
    void loadDisplay() override {
        common::StaticNode::loadDisplay();
        setContentSize({200, 100});
    }
    void loadOther() override {
        _clip = engine::ClippingNode::createWithRect({{-100, -50}, {200, 100}});
        _clip->setPosition(100, 50);
        addChild(_clip, 10);
    }
    void initData() override {
        // What the layout gave back goes into the clip again.
        std::vector<std::shared_ptr<common::DynamicNode>> items;
        for (const auto& c : getChildren())
            if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c)) items.push_back(d);
        for (const auto& d : items) take(*d);
    }
    bool staticJudgeNode(common::DynamicNode& node, bool) override {
        take(node);
        return true;
    }
    void take(common::DynamicNode& node) {
        common::PlaceParams p;
        p.pos = engine::Vec2{0, -30};
        p.high = 0;
        node.placeNode(_clip.get(), p);
    }
    void nodeTouchBegan(common::DynamicNode& node) override { journal().push_back("clip shelf lost " + node._typeName); }
    std::shared_ptr<engine::ClippingNode> _clip;
};

nlohmann::json rec(const std::string& node, nlohmann::json params, nlohmann::json child = nullptr) {
    nlohmann::json r = {{"node", node}, {"params", params}};
    if (!child.is_null()) r["child"] = child;
    return r;
}

class ClipHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        common::TypeRegistry::instance().add<T_clipShelf>("test/testroom", "S_clipShelf");
        testloc::TestMain::table() = {rec("S_clipShelf", {{"position", {500, 100}}}), rec("D_ball", {{"position", {1500, 50}}})};
        h.enter("testroom");
    }
    T_clipShelf* shelf() const { return h.as<T_clipShelf>("S_clipShelf"); }
    common::DynamicNode* ball() const { return h.as<common::DynamicNode>("D_ball"); }
    test::Harness h{testloc::opener()};
};

// An item put into a piece's clipping node is saved as a child of the piece's record,
// comes back with the piece, and lifting it out tells the piece.
TEST_F(ClipHolderTest, AnItemInAPiecesClipIsSavedUnderThePieceAndItsPickUpReachesThePiece) {
    ASSERT_NE(shelf(), nullptr);
    h.drag(h.centreOf(*ball()), h.centreOf(*shelf()));
    ASSERT_EQ(ball()->getParent(), shelf()->_clip.get());
    h.wait(0.5);
    nlohmann::json saved = h.layout();
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(saved[0]["child"].size(), 1u);
    EXPECT_EQ(saved[0]["child"][0]["node"], "D_ball");

    h.leave();
    common::SavedLayouts::instance().clearMemory();
    h.enter("testroom");
    ASSERT_NE(ball(), nullptr);
    EXPECT_EQ(ball()->getParent(), shelf()->_clip.get());

    const engine::Vec2 start = h.centreOf(*ball());
    h.drag(start, start + engine::Vec2{800, 0});
    EXPECT_EQ(journal(), (std::vector<std::string>{"clip shelf lost D_ball"}));
    EXPECT_EQ(ball()->getParent(), h.root());
    h.wait(2);
    saved = h.layout();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(!saved[0].contains("child") || saved[0]["child"].empty());
    EXPECT_EQ(saved[1]["node"], "D_ball");
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
