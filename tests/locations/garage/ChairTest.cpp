#include "GarageFixture.h"
#include "common/bases/S_baseSeat.h"
#include "common/objects/RoleNode.h"
#include "support/TouchPoint.h"

// The chair by the wall is a seat: a character carried onto it sits there, and sits there
// again after coming back. It stands at the front of the floor, under the role bar, which
// is put away first.
namespace {

using garagetest::GarageTest;

TEST_F(GarageTest, ACharacterCarriedOntoTheChairSitsThereAndStillSitsOnTheNextVisit) {
    h.enter("Garage");
    h.wait(0.2);
    test::hideRoleBar(h.root());
    auto* chair = h.as<common::S_baseSeat>("S_chair");
    ASSERT_NE(chair, nullptr);
    auto rec = common::Record::make("R_role", {{"name", "41"}, {"position", {0, 0}}});
    auto kid = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(kid, nullptr);
    common::ZimoTool::instance().placeNodeSide(*chair, *kid);
    h.wait(0.8);
    test::scrollToShow(h.root(), *chair);
    h.frames(1);
    const engine::Vec2 from = test::touchPoint(h.root(), *kid);
    const engine::Rect held = kid->getWorldBoundingBox();
    const engine::Rect seat = chair->getWorldBoundingBox();
    h.drag(from, engine::Vec2{seat.midX(), seat.midY()} + (from - engine::Vec2{held.midX(), held.minY()}));
    h.wait(1);
    ASSERT_EQ(kid->getParent(), chair);
    EXPECT_EQ(kid->_status, 2);

    h.leave();
    h.enter("Garage");
    h.wait(0.2);
    chair = h.as<common::S_baseSeat>("S_chair");
    common::RoleNode* again = nullptr;
    for (int n = 1; auto* r = h.as<common::RoleNode>("R_role", n); ++n)
        if (r->_name == "41") again = r;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getParent(), chair);
    EXPECT_EQ(again->_status, 2);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
