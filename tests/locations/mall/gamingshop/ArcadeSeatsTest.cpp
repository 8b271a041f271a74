/*
 * Checks the arcade's three one-character seats through one table, so that the first two tests run
 * the same steps on each seat. An entry gives the piece that judges a drop and the piece the
 * character ends up in, and the lookups run once the scene has been entered. The tests put a node
 * down in the judge's units, hand it straight to staticJudgeNode without a touch, and then read
 * the node's parent and the judge's status. The last test covers the racing machine's taller drop
 * box.
 */
#include <functional>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mall/app/gamingshop/node/S_VR_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_massage_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"

namespace {

using arcadetest::ArcadeTest;
using namespace korvel_mall::gamingshop;

// One of the three one-character seats: the piece that judges drops, its width, and the
// piece the seated character ends up in.
struct Seat {
    const char* name;
    std::function<common::StaticNode*(const test::Harness&)> judge;
    // Differs from the judge for the racing bike alone: the machine decides, but the character
    // becomes a child of S_moto.
    std::function<common::StaticNode*(const test::Harness&)> holder;
};

const Seat kSeats[] = {
    {"racing bike", [](const test::Harness& h) { return h.as<S_moto_machine>("S_moto_machine"); },
     [](const test::Harness& h) { return h.as<S_moto>("S_moto"); }},
    {"massage chair", [](const test::Harness& h) { return h.as<S_massage_chair>("S_massage_chair"); },
     [](const test::Harness& h) { return h.as<S_massage_chair>("S_massage_chair"); }},
    {"VR chair", [](const test::Harness& h) { return h.as<S_VR_chair>("S_VR_chair"); },
     [](const test::Harness& h) { return h.as<S_VR_chair>("S_VR_chair"); }},
};

class ArcadeSeatsTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        // D_toy has to be registered before the item drop below builds a node by that type name.
        common::TypeRegistry::instance().add<common::GenericItem>(kSceneFolder, "D_toy");
    }
    // Takes the node off again (lifted, then gone with its record).
    void clear(common::DynamicNode& node) {
        // Lifting comes first, so that the seat sees its character leave and its status returns to
        // 0, which the drop test checks after each row.
        h.root()->carry(node, -1, h.centreOf(node));
        common::ZimoTool::instance().removeData(node);
        node.removeFromParent();
    }
};

TEST_F(ArcadeSeatsTest, EachSeatTakesOneCharacterInsideItsWidthAndNotBelowItsBottom) {
    // x as a share of the seat's width (exact edges included), y in seat units.
    struct Drop {
        const char* what;
        double xShare;
        double y;
        bool role;
        bool seated;
    };
    // Both side edges are outside and the bottom line is inside: on a seat 200 wide, x 0 and x 200
    // are refused, x 2 (share 0.01) is taken, and y 0 is taken where y -1 is not.
    const Drop drops[] = {
        {"a role at the middle", 0.5, 10, true, true},
        {"a role on the bottom line", 0.5, 0, true, true},
        {"a role just below the bottom", 0.5, -1, true, false},
        {"a role on the left edge", 0, 10, true, false},
        {"a role on the right edge", 1, 10, true, false},
        {"a role just inside the left edge", 0.01, 10, true, true},
        {"an item at the middle", 0.5, 10, false, false},
    };
    h.enter("gamingshop");
    for (const Seat& seat : kSeats) {
        common::StaticNode* judge = seat.judge(h);
        common::StaticNode* holder = seat.holder(h);
        ASSERT_NE(judge, nullptr) << seat.name;
        ASSERT_NE(holder, nullptr) << seat.name;
        for (const Drop& d : drops) {
            const engine::Vec2 at{judge->getContentSize().width * d.xShare, d.y};
            common::DynamicNode* node = d.role ? static_cast<common::DynamicNode*>(roleAt(*judge, at))
                                               : itemAt(*judge, at, "D_toy");
            // The result is true for refused drops too, so it does not tell whether the node was
            // seated; the parent and the status do.
            EXPECT_TRUE(judge->staticJudgeNode(*node));
            EXPECT_EQ(node->getParent() == holder, d.seated) << seat.name << ": " << d.what;
            EXPECT_EQ(judge->_status, d.seated ? 1 : 0) << seat.name << ": " << d.what;
            clear(*node);
            EXPECT_EQ(judge->_status, 0) << seat.name << ": " << d.what;
        }
    }
}

TEST_F(ArcadeSeatsTest, ATakenSeatSendsASecondCharacterToTheFloor) {
    h.enter("gamingshop");
    for (const Seat& seat : kSeats) {
        common::StaticNode* judge = seat.judge(h);
        common::StaticNode* holder = seat.holder(h);
        const engine::Vec2 mid{judge->getContentSize().width / 2, 10};
        common::RoleNode* first = roleAt(*judge, mid);
        judge->staticJudgeNode(*first);
        ASSERT_EQ(first->getParent(), holder) << seat.name;
        // The first character stays seated here, so the same point that was good for it must now
        // lead to the world root.
        common::RoleNode* second = roleAt(*judge, mid);
        judge->staticJudgeNode(*second);
        EXPECT_NE(second->getParent(), holder) << seat.name;
        EXPECT_EQ(second->getParent(), h.root()) << seat.name;
    }
}

TEST_F(ArcadeSeatsTest, TheRacingMachineTakesDropsUpToLayoutHeight740) {
    h.enter("gamingshop");
    auto* machine = h.as<S_moto_machine>("S_moto_machine");
    ASSERT_NE(machine, nullptr);
    const engine::Rect box = machine->getInteractiveBox();
    const double scale = h.root()->getScaleX();
    // kDropTop is a layout height, so the machine's own y is taken off before scaling to the
    // screen. With a top of 740, a machine at y 200 and a scale of 0.5, the box would end 270
    // above the machine's bottom.
    EXPECT_NEAR(box.maxY(), machine->getWorldBoundingBox().minY() + (S_moto_machine::kDropTop - machine->_position.y) * scale,
                1e-6);
    EXPECT_GT(box.maxY(), machine->getWorldBoundingBox().maxY());
    // A character let go high above the cabinet, inside the drop box, still mounts.
    common::RoleNode* role = roleAt(*machine, {200, S_moto_machine::kHeight + 50});
    machine->staticJudgeNode(*role);
    EXPECT_EQ(role->getParent(), h.as<S_moto>("S_moto"));
}

}  // namespace
