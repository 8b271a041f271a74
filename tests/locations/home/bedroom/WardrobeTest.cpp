/*
 * Checks how the wardrobe stores things once its doors are open: low items on the shelf, garments
 * on the hangers. Each test enters the home, opens the wardrobe, drops items given in the target's
 * own coordinates, then reads back parent, position, depth and saved parameters. Two tests also
 * call revisit() to see that a drop survives into the next visit. After that call nodes are looked
 * up afresh, by tag or by hanger number.
 */
#include <string>

#include "BedroomFixture.h"
#include "locations/korvel_home/app/home/node/S_cabinet_door.h"
#include "locations/korvel_home/app/home/node/S_closet.h"
#include "locations/korvel_home/app/home/node/S_hanger.h"

namespace {

using korvel_home::S_closet;
using korvel_home::S_hanger;

class WardrobeTest : public bedroomtest::BedroomTest {
protected:
    S_closet* closet() const { return h.as<S_closet>("S_closet"); }
    S_hanger* hanger(int n) const { return h.as<S_hanger>("S_hanger", n); }

    // Taps both wardrobe doors open, as a child would before reaching in.
    void openWardrobe() {
        // Doors are numbered from 1 across the home, so the loop runs until the lookup yields null
        // and skips doors that hang on other furniture. A failed ASSERT here leaves only this
        // helper; the calling test goes on.
        int opened = 0;
        for (int n = 1; auto* door = h.as<korvel_home::S_cabinet_door>("S_cabinet_door", n); ++n) {
            if (door->getParent() != closet()) continue;
            tapOn(*door, {50, 50});
            h.frames(30);
            ASSERT_EQ(door->_status, korvel_home::S_cabinet_door::kOpen);
            ++opened;
        }
        ASSERT_EQ(opened, 2);
    }
    // The garment a hanger holds.
    static common::DynamicNode* garment(S_hanger& hanger) { return hanger.getClothesNode(); }
};

TEST_F(WardrobeTest, TheShelfTakesLowItemsInItsBandInFrontOfTheRail) {
    struct Case {
        engine::Vec2 ref;  // bottom middle, wardrobe units
        engine::Size box;
        bool takes;
        engine::Vec2 bottom;
    };
    // The accepted rows pin the clamping: x ends between 53 and 270, y between 120 and 140, so a
    // drop at (31, 101) comes to rest at (53, 120). The refused rows sit just past the limits: x
    // 30 fails where 31 passes, y 100 where 101 passes, height 120 where 119 passes.
    const Case cases[] = {
        {{150, 130}, {40, 40}, true, {150, 130}},
        {{100, 200}, {40, 40}, true, {100, 140}},
        {{305, 130}, {40, 40}, true, {270, 130}},
        {{31, 101}, {40, 40}, true, {53, 120}},
        {{150, 130}, {40, 119}, true, {150, 130}},
        {{30, 130}, {40, 40}, false, {}},
        {{310, 130}, {40, 40}, false, {}},
        {{150, 100}, {40, 40}, false, {}},
        {{150, 130}, {40, 120}, false, {}},
    };
    enterHome();
    openWardrobe();
    S_closet* c = closet();
    for (const Case& k : cases) {
        const std::string what = std::to_string(k.ref.x) + ", " + std::to_string(k.ref.y) + " box " +
                                 std::to_string(k.box.width) + " x " + std::to_string(k.box.height);
        common::DynamicNode* item = makeItem("D_toy", k.box);
        dropAt(*item, *c, k.ref);
        ASSERT_EQ(item->getParent() == c, k.takes) << what;
        if (k.takes) {
            EXPECT_EQ(item->getPosition(), k.bottom) << what;
            // Higher items behind lower ones; in front of the rail and the front picture,
            // behind the picture at depth 2001.
            EXPECT_EQ(item->getLocalZOrder(), S_closet::kShelfDepth - k.bottom.y) << what;
            // The depth is also kept in the item's saved parameters and has to agree with the live
            // z order.
            EXPECT_EQ(item->_myInfo->params["z"], S_closet::kShelfDepth - k.bottom.y) << what;
            EXPECT_GT(item->getLocalZOrder(), 999) << what;
            EXPECT_LT(item->getLocalZOrder(), 2001) << what;
            EXPECT_TRUE(item->_ignoreDetect) << what;
            // An item on the shelf is no drop target itself; picking it up has to clear the flag,
            // or it would go on ignoring drops elsewhere.
            common::ZimoTool::instance().pickNode(*item);
            EXPECT_FALSE(item->_ignoreDetect) << what;
        }
        item->removeFromParent(true);
    }
    common::RoleNode* role = makeRole("child");
    // The same point took a 40 x 40 toy in the first case, so the refusal comes from the kind of
    // node and not from the place.
    dropAt(*role, *c, {150, 130});
    EXPECT_NE(role->getParent(), c);
}

TEST_F(WardrobeTest, WhatIsOnTheShelfIsThereOnTheNextVisitAndTakesNoDrops) {
    enterHome();
    openWardrobe();
    // The tag identifies the toy among the wardrobe's children after revisit(), when the old
    // pointer can no longer be relied on.
    common::DynamicNode* item = makeItem("D_toy", {40, 40}, {{"tag", 77}});
    dropAt(*item, *closet(), {150, 130});
    ASSERT_EQ(item->getParent(), closet());
    revisit();
    common::DynamicNode* again = nullptr;
    for (const auto& child : closet()->getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(child.get()); o && o->_tag == 77) again = o;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPosition(), (engine::Vec2{150, 130}));
    EXPECT_EQ(again->getLocalZOrder(), S_closet::kShelfDepth - 130);
    EXPECT_TRUE(again->_ignoreDetect);
}

TEST_F(WardrobeTest, AHangerHoldsOneGarmentAtItsHangPointAndSwings) {
    enterHome();
    openWardrobe();
    // Built from the layout: one garment each, at the hang point, at 0.75 of its size.
    for (int n = 1; n <= 3; ++n) {
        S_hanger* hg = hanger(n);
        ASSERT_NE(hg, nullptr);
        EXPECT_EQ(hg->getAnchorPoint(), (engine::Vec2{0.5, 1})) << n;
        common::DynamicNode* g = garment(*hg);
        ASSERT_NE(g, nullptr) << n;
        EXPECT_EQ(g->getPosition(), S_hanger::kHangPoint) << n;
        // The scale is relative to the garment's own size: a _size of 1 gives 0.75, a _size of 0.8
        // gives 0.6.
        EXPECT_DOUBLE_EQ(g->getScaleX(), g->_size * S_hanger::kGarmentScale) << n;
    }

    // Taken off and hung again: at the hang point, above the hanger, with its sound and
    // no landing sound, and the hanger swings and comes to rest.
    S_hanger* third = hanger(3);
    common::DynamicNode* g = garment(*third);
    common::ZimoTool::instance().pickNode(*g);
    // Picking the garment up empties the hanger at once, before it is dropped anywhere.
    EXPECT_EQ(garment(*third), nullptr);
    // Clearing the log makes the sound counts below cover this one drop only.
    zk::sound().clearEvents();
    letGo(*g, *third, {50, 10});
    ASSERT_EQ(g->getParent(), third);
    EXPECT_EQ(garment(*third), g);
    EXPECT_EQ(g->getPosition(), S_hanger::kHangPoint);
    EXPECT_EQ(g->getLocalZOrder(), S_hanger::kGarmentZ);
    EXPECT_DOUBLE_EQ(g->getScaleX(), g->_size * S_hanger::kGarmentScale);
    EXPECT_EQ(plays(S_hanger::kHangSound), 1);
    EXPECT_EQ(plays("sfx26101020"), 0);
    // Ten frames fall within the swing; the ten seconds after that are ample for it to die down to
    // exactly zero.
    h.frames(10);
    EXPECT_NE(third->getRotation(), 0);
    h.wait(10);
    EXPECT_EQ(third->getRotation(), 0);
    EXPECT_EQ(g->getPosition(), S_hanger::kHangPoint);

    // A second garment, a toy and a character are refused; an empty hanger takes a
    // garment.
    common::DynamicNode* other = makeItem("D_clothes", {100, 100}, {{"tag", 60}});
    dropAt(*other, *third, {50, 10});
    EXPECT_NE(other->getParent(), third);
    EXPECT_EQ(garment(*third), g);
    // The drop point lies 200 units below the wardrobe's origin. It is converted through world
    // space because dropAt expects coordinates of its target, here the root.
    dropAt(*g, *h.root(), h.root()->convertToNodeSpace(closet()->convertToWorldSpace({150, -200})));
    // The hanger has to be empty from here on, so that the toy and the character are refused for
    // what they are and not because the place is taken.
    EXPECT_EQ(garment(*third), nullptr);
    common::DynamicNode* toy = makeItem("D_toy");
    dropAt(*toy, *third, {50, 10});
    EXPECT_NE(toy->getParent(), third);
    common::RoleNode* role = makeRole("child");
    dropAt(*role, *third, {50, 10});
    EXPECT_NE(role->getParent(), third);
    // This garment was refused at the same point while the hanger was full, so occupancy alone
    // made the difference.
    dropAt(*other, *third, {50, 10});
    EXPECT_EQ(other->getParent(), third);

    // The next visit builds the new garment on the hanger at 0.75.
    revisit();
    common::DynamicNode* hung = garment(*hanger(3));
    ASSERT_NE(hung, nullptr);
    EXPECT_EQ(hung->_tag, 60);
    EXPECT_EQ(hung->getPosition(), S_hanger::kHangPoint);
    EXPECT_DOUBLE_EQ(hung->getScaleX(), hung->_size * S_hanger::kGarmentScale);
}

}  // namespace
