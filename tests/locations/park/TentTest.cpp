/*
 * Hands items and characters to the tent's drop handler and checks where they land, how they lie
 * inside and what the zipper does to them. The handler answers at once, but the landing is read
 * after a wait. Within a test the tent keeps its contents and its zipper state from case to case,
 * so the loops take their nodes out again. After a return visit the tent is looked up anew and the
 * old pointer is dropped.
 */
#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tent.h"

namespace {

using korvel_mermaidpark::S_tent;
using parktest::ParkTest;

class ParkTentTest : public ParkTest {
protected:
    void SetUp() override {
        ParkTest::SetUp();
        enter();
        tent = h.as<S_tent>("S_tent");
        ASSERT_NE(tent, nullptr);
    }
    // Turns the tent from open to closed or back. The wait outlasts the zipper, during which a
    // further tap would be ignored.
    void zip() {
        tent->onTouchBegan2(0, 0, {});
        h.wait(0.6);
    }
    S_tent* tent = nullptr;
};

TEST_F(ParkTentTest, WhatTheTentTakesAndWhatLandsInFrontOfIt) {
    enum class Goes { In, Floor };
    struct Case {
        const char* what;
        const char* type;
        engine::Vec2 ref;
        engine::Size size;
        bool closed;
        Goes goes;
    };
    // Each Floor row changes one thing of the first row, so a failure points to one rule. The last
    // row shows that the size limits are not for characters: 160 by 200 goes in where an item 128
    // wide does not.
    const Case cases[] = {
        {"a small item in the band", "D_flower", {300, 20}, {40, 40}, false, Goes::In},
        {"left of the band", "D_flower", {230, 20}, {40, 40}, false, Goes::Floor},
        {"right of the band", "D_flower", {395, 20}, {40, 40}, false, Goes::Floor},
        {"below the band", "D_flower", {300, -25}, {40, 40}, false, Goes::Floor},
        {"128 wide", "D_flower", {300, 20}, {128, 40}, false, Goes::Floor},
        {"115 high", "D_flower", {300, 20}, {40, 115}, false, Goes::Floor},
        {"a kite", "D_kite", {300, 20}, {40, 40}, false, Goes::Floor},
        {"into a closed tent", "D_flower", {300, 20}, {40, 40}, true, Goes::Floor},
        {"a large character", "R_role", {300, 20}, {160, 200}, false, Goes::In},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state carries over from the row before. From an open tent this zips twice: shut for
        // the closed row, open again for the row after it.
        if (c.closed != (tent->_status == S_tent::kClosed)) zip();
        nlohmann::json params = nlohmann::json::object();
        if (std::string(c.type) == "R_role") params = {{"kind", "child"}, {"name", "8"}};
        common::DynamicNode* node = dropAt(*tent, c.ref, c.size, c.type, params);
        // True for both outcomes: the tent also deals with a drop it keeps out, so the parent
        // tells the cases apart, not the answer.
        EXPECT_TRUE(tent->staticJudgeNode(*node));
        h.wait(1);
        EXPECT_EQ(node->getParent() == tent, c.goes == Goes::In);
        node->removeFromParent(true);
    }
}

TEST_F(ParkTentTest, OneCharacterLiesInsideByItsKindAndThenNothingMore) {
    struct Case {
        const char* kind;
        double scale, angle;
        engine::Vec2 offset;
    };
    const Case cases[] = {{"child", 0.81 * 0.75, 75, {0, -20}},   {"martian", 0.81 * 0.75, 75, {0, 0}},
                          {"kzFather", 0.85 * 0.7, 85, {-55, 40}}, {"alien", 1 * 0.75, 95, {40, 0}},
                          {"clam", 0.76 * 0.65, 75, {20, -40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        common::RoleNode* role = roleAt(*tent, {300, 20}, c.kind);
        tent->staticJudgeNode(*role);
        h.wait(1);
        ASSERT_EQ(role->getParent(), tent);
        EXPECT_EQ(role->_status, 4);
        EXPECT_NEAR(role->getScaleX(), c.scale, 1e-6);
        EXPECT_NEAR(role->getRotation(), c.angle, 1e-6);
        EXPECT_EQ(role->getLocalZOrder(), 1);
        // Its centre lies at (165, 165) moved by its kind's offset.
        const engine::Vec2 centre = tent->convertToNodeSpace(role->getWorldBoundingBox().center());
        // For kzFather this expects (110, 205), for the clam (185, 125).
        EXPECT_NEAR(centre.x, 165 + c.offset.x, 2);
        EXPECT_NEAR(centre.y, 165 + c.offset.y, 2);
        EXPECT_EQ(tent->getRoleNum(), 1);
        // A second character and a small item now land in front.
        common::RoleNode* second = roleAt(*tent, {300, 20}, "child", "10");
        tent->staticJudgeNode(*second);
        // Smaller than the 40 by 40 item the empty tent takes at this point, so its size cannot be
        // what keeps it out.
        common::DynamicNode* item = dropAt(*tent, {300, 20}, {20, 20});
        tent->staticJudgeNode(*item);
        h.wait(1);
        EXPECT_NE(second->getParent(), tent);
        EXPECT_NE(item->getParent(), tent);
        for (auto* n : {static_cast<common::DynamicNode*>(role), static_cast<common::DynamicNode*>(second), item})
            n->removeFromParent(true);
    }
    // A character wider than 100 lies higher by half its width less 50.
    common::RoleNode* wide = roleAt(*tent, {300, 20}, "baby", "12", {160, 80});
    tent->staticJudgeNode(*wide);
    h.wait(1);
    const engine::Vec2 centre = tent->convertToNodeSpace(wide->getWorldBoundingBox().center());
    EXPECT_NEAR(centre.y, 165 + 30, 2);
}

TEST_F(ParkTentTest, TheZipperShutsAndOpensAndTheStateLastsOverVisits) {
    common::DynamicNode* item = dropAt(*tent, {300, 20}, {30, 30});
    tent->staticJudgeNode(*item);
    h.wait(1);
    ASSERT_EQ(item->getParent(), tent);
    EXPECT_EQ(item->getLocalZOrder(), 1);
    tent->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays("sfx26112017"), 1);
    EXPECT_EQ(item->getLocalZOrder(), -1);
    // A tap during the zipper does nothing.
    tent->onTouchBegan2(0, 0, {});
    h.wait(0.55);
    // Had the second tap counted, the tent would be open again or on its way there.
    EXPECT_EQ(tent->_status, S_tent::kClosed);
    EXPECT_EQ(tent->_zipper->getPictureName(), "park/static/tent/open/1_6.png");
    EXPECT_EQ(plays("sfx26112016"), 0);
    // Records the item with the tent as its parent, which is where the return is expected to put
    // it.
    common::ZimoTool::instance().saveData(*item, std::nullopt, tent);

    comeBack();
    tent = h.as<S_tent>("S_tent");
    ASSERT_EQ(tent->_status, S_tent::kClosed);
    EXPECT_EQ(tent->_zipper->getPictureName(), "park/static/tent/open/1_6.png");
    common::DynamicNode* kept = nullptr;
    for (const auto& c : tent->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) kept = d;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getLocalZOrder(), -1);
    zip();
    EXPECT_EQ(tent->_status, S_tent::kOpen);
    EXPECT_EQ(kept->getLocalZOrder(), 1);
    EXPECT_EQ(tent->_zipper->getPictureName(), "park/static/tent/open/1_1.png");
    comeBack();
    EXPECT_EQ(h.as<S_tent>("S_tent")->_status, S_tent::kOpen);
}

TEST_F(ParkTentTest, ChildSixteenGetsItsHairBackWhenTakenOut) {
    common::RoleNode* role = roleAt(*tent, {300, 20}, "child", "16");
    tent->staticJudgeNode(*role);
    h.wait(1);
    ASSERT_EQ(role->getParent(), tent);
    EXPECT_FALSE(role->getHair(2)->isVisible());
    const double x = role->getPositionX();
    // Standing the character up also moves it by 108, so x has to be read before this call.
    tent->roleTouchBegan(*role);
    EXPECT_TRUE(role->getHair(2)->isVisible());
    EXPECT_NEAR(role->getPositionX(), x + 108, 1e-6);
    EXPECT_EQ(role->getRotation(), 0);
    EXPECT_EQ(role->_status, 1);
    // Other characters keep their hair.
    common::RoleNode* other = roleAt(*tent, {300, 20}, "child", "15");
    // Makes room first, since the tent holds one character at a time.
    role->removeFromParent(true);
    tent->staticJudgeNode(*other);
    h.wait(1);
    EXPECT_TRUE(other->getHair(2)->isVisible());
}

TEST_F(ParkTentTest, TheTentsHolderNumberAvoidsTheNumbersTheSandpitClaims) {
    EXPECT_GE(tent->_tblIndex, 150);
    EXPECT_EQ(tent->_myInfo->params["tblIndex"], tent->_tblIndex);
    const int given = tent->_tblIndex;
    comeBack();
    EXPECT_EQ(h.as<S_tent>("S_tent")->_tblIndex, given);
}

// Built on ParkTest because ParkTentTest enters in SetUp, and Easter has to be set before the park
// is entered.
TEST_F(ParkTest, AtEasterTheTentsFrontComesFromTheEasterFolderAndSitsLower) {
    easter();
    enter();
    auto* tent = h.as<S_tent>("S_tent");
    ASSERT_NE(tent, nullptr);
    EXPECT_EQ(tent->_zipper->getPictureName(), "park/static/tent/open_easter/1_1.png");
    EXPECT_EQ(tent->_zipper->getPositionY(), -6);
    EXPECT_EQ(tent->getContentSize(), (engine::Size{404, 270}));
}

}  // namespace
