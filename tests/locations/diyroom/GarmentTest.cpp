/*
 * Checks how a garment counts the pile on it, takes its state from its record, and picks a hanging
 * place when let go. TestHanger is a scripted piece: its answer decides whether it may take
 * clothes, and its two counters show which questions reached it. The fixture makes that type
 * buildable by name, then builds garments and hangers from records. Cases in a loop share
 * positions, so each one removes its nodes before the next begins.
 */
#include <optional>
#include <vector>

#include "PlayFixture.h"
#include "common/objects/ClothesPlace.h"
#include "common/objects/StaticNode.h"
#include "common/objects/generic/D_clothes.h"
#include "common/registry/TypeRegistry.h"

namespace {

using common::D_clothes;

// A piece that hangs clothes and answers as told; it counts what it is asked.
class TestHanger : public common::StaticNode, public common::ClothesPlace {
public:
    std::string TAG() const override { return "TestHanger"; }
    bool canPlaceClothes(common::DynamicNode&) override {
        // Counted even when the answer is no, so a test can tell a refusal from a question that
        // was never put.
        ++asked;
        return answer;
    }
    void placeNodeToHanger(common::DynamicNode& node) override {
        common::PlaceParams p;
        p.pos = engine::Vec2{50, 50};
        p.high = 0;
        node.placeNode(this, p);
    }
    bool staticJudgeNode(common::DynamicNode&, bool) override {
        // Refusing each drop lets the offer go on to the next piece, so a garment nobody hangs is
        // offered once to the front hanger and once to the back one.
        ++offered;
        return false;
    }
    bool answer = false;
    int asked = 0;
    int offered = 0;
};

class DiyGarmentTest : public diyroomtest::PlayTest {
protected:
    void SetUp() override {
        // Without this entry hanger() could not build the piece by its type name.
        common::TypeRegistry::instance().add<TestHanger>(korvel_diyroom::kSceneFolder, "S_testHanger");
        PlayTest::SetUp();
    }
    D_clothes* garment(nlohmann::json params = nlohmann::json::object(), nlohmann::json child = nlohmann::json::array()) {
        return build<D_clothes>("D_clothes", {1500, 200}, params, child);
    }
    // Both hangers of a case stand at the same point, so z alone separates them: 10 is in front of
    // 5. The 300 by 300 size makes room for an item at (150, 100).
    TestHanger* hanger(double z, bool answer) {
        auto* p = build<TestHanger>("S_testHanger", {1500, 150}, {{"z", z}});
        p->setContentSize({300, 300});
        p->answer = answer;
        return p;
    }
};

TEST_F(DiyGarmentTest, ThePileItCarriesCountsEveryGarmentAtEveryLevel) {
    const nlohmann::json one = {{"node", "D_clothes"}, {"params", {{"tag", 2}}}};
    const nlohmann::json toy = {{"node", "D_toy"}, {"params", {{"tag", 1}}}};
    nlohmann::json carrying = one;
    // One garment carrying two adds 1 + 2 = 3 to the pile, which a count of direct children alone
    // would miss.
    carrying["child"] = nlohmann::json::array({one, one});
    struct Case {
        const char* name;
        nlohmann::json child;
        int expected;
    } cases[] = {
        {"nothing on it", nlohmann::json::array(), 0},
        {"two garments", {one, one}, 2},
        {"a garment carrying two", {carrying}, 3},
        {"a toy is no garment", {toy, one}, 1},
    };
    for (const auto& c : cases) {
        D_clothes* g = garment({{"tag", 1}}, c.child);
        ASSERT_NE(g, nullptr) << c.name;
        // The garment asked does not count itself: with nothing on it the result is 0.
        EXPECT_EQ(g->getSelfClothNum(), c.expected) << c.name;
        g->removeFromParent();
    }
}

TEST_F(DiyGarmentTest, ItsOverlaysWaitHiddenItsFoldAndSlotComeFromTheRecord) {
    D_clothes* g = garment({{"tag", 97}, {"washerIndex", 2}});
    ASSERT_TRUE(g->_wrinkle && g->_water);
    EXPECT_FALSE(g->_wrinkle->isVisible());
    EXPECT_FALSE(g->_water->isVisible());
    EXPECT_EQ(g->_wrinkle->getParent(), g);
    EXPECT_EQ(g->_categoryName, "d_clothes");
    // The record's washerIndex arrives as _basketIndex.
    EXPECT_EQ(g->_basketIndex, 2);
    EXPECT_FALSE(g->isFolded());
    g->setNodeStatus(D_clothes::kFolded);
    EXPECT_TRUE(g->isFolded());
    g->setVisible(false);
    g->show();
    EXPECT_TRUE(g->isVisible());

    revisit();
    D_clothes* again = nullptr;
    // The garment is found by its tag, 97, because g belongs to the visit that has ended. The
    // numbering starts at 1 and the walk ends at the first null.
    for (int n = 1; auto* o = h.object("D_clothes", n); ++n)
        if (o->_tag == 97) again = dynamic_cast<D_clothes*>(o);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isFolded());
    EXPECT_FALSE(again->_water->isVisible());
}

TEST_F(DiyGarmentTest, LetGoItHangsOnTheFrontMostPieceThatMayTakeIt) {
    struct Case {
        const char* name;
        bool frontAnswer;
        bool backAnswer;
        bool isGarment;
        int hungOn;  // 0 front, 1 back, -1 neither
    } cases[] = {
        {"the front piece takes it", true, true, true, 0},
        {"the front piece may not: the back one", false, true, true, 1},
        {"neither may: offered as a drop, then the floor", false, false, true, -1},
        {"a toy is never hung", true, true, false, -1},
    };
    for (const auto& c : cases) {
        TestHanger* front = hanger(10, c.frontAnswer);
        TestHanger* back = hanger(5, c.backAnswer);
        // These references keep the hangers readable whatever the drop does to the tree.
        std::shared_ptr<engine::Node> keepFront = front->shared_from_this(), keepBack = back->shared_from_this();
        common::DynamicNode* item =
            c.isGarment ? static_cast<common::DynamicNode*>(garment({{"tag", 3}})) : itemAt(*front, {150, 100}, {40, 40});
        putAt(*item, *front, {150, 100});
        auto keep = item->shared_from_this();
        common::ZimoTool::instance().dropNode(*item);
        engine::Node* expected = c.hungOn == 0 ? front : c.hungOn == 1 ? back : nullptr;
        if (expected) {
            EXPECT_EQ(item->getParent(), expected) << c.name;
            // Hanging comes before the ordinary drop: once a hanger takes the garment, neither
            // piece is offered it.
            EXPECT_EQ(front->offered + back->offered, 0) << c.name;
        } else {
            EXPECT_NE(item->getParent(), front) << c.name;
            EXPECT_NE(item->getParent(), back) << c.name;
            EXPECT_EQ(front->offered, 1) << c.name;
            EXPECT_EQ(back->offered, 1) << c.name;
        }
        if (!c.isGarment) {
            // Both hangers would say yes to the toy, so a zero here shows that the kind of item is
            // checked before any hanger is asked.
            EXPECT_EQ(front->asked + back->asked, 0) << c.name;
        }
        item->removeFromParent();
        front->removeFromParent();
        back->removeFromParent();
    }
}

}  // namespace
