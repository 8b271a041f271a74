/*
 * Checks what a bed in the DIY room does with a drop, how it mirrors and what it keeps between
 * visits. The drop tests hand a character or an item to staticJudgeNode and, where the final place
 * matters, let time run before looking at parent and position. Acceptance and place are separate
 * results: a drop can return true and still end on the world root. The bed's status is 1 while a
 * character lies in it and 0 once that character is picked up.
 */
#include <optional>

#include "PlayFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bed.h"

namespace {

using korvel_diyroom::S_bed;

class DiyBedTest : public diyroomtest::PlayTest {
protected:
    // The tag picks the model: the sleeper test builds tag 3 and compares with the pillow point of
    // S_bed::model(3).
    S_bed* bed(int tag = 1) { return build<S_bed>("S_bed", {800, 100}, {{"tag", tag}}); }
};

TEST_F(DiyBedTest, DropsLieDownLayOnTheMattressOrGoToTheFloor) {
    enum class Goes { Lies, Mattress, Front, Behind };
    struct Case {
        const char* what;
        bool role;
        bool occupied;
        engine::Vec2 ref;  // bottom middle in the bed's units (340 x 330)
        Goes goes;
    };
    // Heights are shares of the bed's 330 units: 0.85 gives 280.5, 0.95 gives 313.5 and 0.96 gives
    // 316.8. The last two rows pin the boundary, with exactly 95 % still landing in front and 96 %
    // behind.
    const Case cases[] = {
        {"character on the free bed", true, false, {170, 150}, Goes::Lies},
        {"character on the occupied bed", true, true, {170, 150}, Goes::Front},
        {"character high over the occupied bed", true, true, {170, 320}, Goes::Behind},
        {"character at the bed's bottom", true, false, {170, 0}, Goes::Front},
        {"character left of the bed", true, false, {0, 150}, Goes::Front},
        {"character right of the bed", true, false, {340, 150}, Goes::Front},
        {"item on the mattress", false, false, {170, 150}, Goes::Mattress},
        {"item over the left edge", false, false, {-5, 150}, Goes::Mattress},
        {"item at 85 % of the height", false, false, {170, 0.85 * 330}, Goes::Front},
        {"item at 95 % of the height", false, false, {170, 0.95 * 330}, Goes::Front},
        {"item above 95 % of the height", false, false, {170, 0.96 * 330}, Goes::Behind},
    };
    for (const Case& c : cases) {
        S_bed* b = bed();
        if (c.occupied) {
            // The first sleeper has to be accepted before the tested node arrives, otherwise the
            // row would be trying a free bed.
            ASSERT_TRUE(b->staticJudgeNode(*roleAt(*b, {170, 150}))) << c.what;
        }
        common::DynamicNode* node = c.role ? static_cast<common::DynamicNode*>(roleAt(*b, c.ref, {{"name", "22"}}))
                                           : itemAt(*b, c.ref, {40, 30});
        EXPECT_TRUE(b->staticJudgeNode(*node)) << c.what;  // never refused
        h.wait(1);
        switch (c.goes) {
            case Goes::Lies:
                EXPECT_EQ(node->getParent(), b) << c.what;
                EXPECT_EQ(node->getLocalZOrder(), S_bed::kPillowZ) << c.what;
                EXPECT_EQ(b->_status, 1) << c.what;
                break;
            case Goes::Mattress: {
                ASSERT_EQ(node->getParent(), b) << c.what;
                // Read in the bed's own units, so the bed's place in the room does not matter. The
                // item dropped at x = -5 is 40 wide and must have been moved in to x = 20 or more.
                const engine::Vec2 at = bottomIn(*b, *node);
                EXPECT_GE(at.x, 20 - 1e-9) << c.what;  // half the item's width in from the edge
                EXPECT_GE(at.y, S_bed::kMattressLow - 1e-9) << c.what;
                EXPECT_LE(at.y, S_bed::kMattressHigh + 1e-9) << c.what;
                break;
            }
            case Goes::Front:
            case Goes::Behind:
                EXPECT_EQ(node->getParent(), h.root()) << c.what;
                // In front of the bed it lands below the bed's bottom; behind it, above.
                if (c.goes == Goes::Front) {
                    EXPECT_LE(node->getBottomY(), b->getBottomY()) << c.what;
                } else {
                    EXPECT_GT(node->getBottomY(), b->getBottomY()) << c.what;
                }
                break;
        }
        auto keep = node->shared_from_this();  // it may go with the bed
        b->removeForGood();
        // A node that went to the floor hangs on the root and outlives the bed, so it is taken off
        // separately before the next case builds its own bed.
        if (node->getParent()) node->removeFromParent();
    }
}

TEST_F(DiyBedTest, TheSleeperLiesWithItsMouthOverThePillowAndStandsWhenPickedUp) {
    S_bed* b = bed(3);
    common::RoleNode* role = roleAt(*b, {170, 150});
    ASSERT_TRUE(b->staticJudgeNode(*role));
    EXPECT_EQ(plays(S_bed::kLieSound), 1);
    h.wait(1);
    EXPECT_EQ(role->_status, 3);  // lying
    // The mouth sits deep in the character's node tree; going through world space brings it into
    // the bed's units, where the pillow point is given.
    const engine::Vec2 mouth = b->convertToNodeSpace(role->getMouth()->convertToWorldSpace({0, 0}));
    EXPECT_NEAR(mouth.y, S_bed::model(3).pillow.y + 5, 1e-6);

    // Both legs are disturbed first, so that the checks after the pick-up prove a reset and cannot
    // pass on legs that never moved.
    role->getLeftLeg()->setRotation(30);
    role->getRightLeg()->setPosition({1, 1});
    common::ZimoTool::instance().pickNode(*role);
    EXPECT_EQ(b->_status, 0);
    EXPECT_EQ(role->_status, 1);
    EXPECT_EQ(role->getLeftLeg()->getRotation(), 0);
    EXPECT_EQ(role->getRightLeg()->getPosition(), role->legRestPosition(common::RoleNode::kRightLegPart));

    // A second character is let in, which shows that the pick-up really freed the bed and did not
    // just change its status number.
    common::RoleNode* next = roleAt(*b, {170, 150}, {{"name", "22"}});
    ASSERT_TRUE(b->staticJudgeNode(*next));
    EXPECT_EQ(next->getParent(), b);
}

TEST_F(DiyBedTest, PartsChangeSidesWithTheBedAndComeBack) {
    S_bed* b = bed(2);
    std::vector<engine::Vec2> before;
    for (const auto& part : b->_parts) before.push_back(part->getPosition());
    const double w = b->getContentSize().width;
    ASSERT_TRUE(b->flipEffect());
    for (std::size_t i = 0; i < b->_parts.size(); ++i) {
        // Mirroring maps x to width - x: in a bed 340 wide, a part at 100 would move to 240.
        EXPECT_NEAR(b->_parts[i]->getPositionX(), w - before[i].x, 1e-9) << i;
        EXPECT_TRUE(b->_parts[i]->isFlippedX()) << i;
    }
    b->resetFlip();
    for (std::size_t i = 0; i < b->_parts.size(); ++i) {
        // Compared without a tolerance: resetFlip must give back the very positions, not ones that
        // are merely close.
        EXPECT_EQ(b->_parts[i]->getPosition(), before[i]) << i;
        EXPECT_FALSE(b->_parts[i]->isFlippedX()) << i;
    }
}

TEST_F(DiyBedTest, TheSleeperIsStillInBedOverTwoVisitsAndKeepsTheBedTaken) {
    S_bed* b = bed();
    common::RoleNode* role = roleAt(*b, {170, 150});
    ASSERT_TRUE(b->staticJudgeNode(*role));
    h.wait(1);
    for (int visit = 0; visit < 2; ++visit) {
        // Objects are looked up again after each visit; b and role belong to the first one and are
        // not used from here on. The second round shows that a restored bed is itself saved
        // properly.
        revisit();
        auto* again = h.as<S_bed>("S_bed");
        ASSERT_NE(again, nullptr) << visit;
        EXPECT_EQ(again->_status, 1) << visit;
        ASSERT_EQ(held<common::RoleNode>(*again, "R_role").size(), 1u) << visit;
        EXPECT_EQ(held<common::RoleNode>(*again, "R_role")[0]->_status, 3) << visit << ": it still lies";
        common::RoleNode* other = roleAt(*again, {170, 150}, {{"name", "23"}});
        ASSERT_TRUE(again->staticJudgeNode(*other)) << visit;
        h.wait(1);
        EXPECT_EQ(other->getParent(), h.root()) << visit;
        // The other character's data goes as well as its node, because the next round again
        // expects exactly one sleeper in the bed.
        common::ZimoTool::instance().removeData(*other);
        other->removeFromParent();
    }
}

}  // namespace
