/*
 * Checks where a dropped item ends up at furniture that opens: in a pulled-out drawer, or on the
 * floor in front when the drawers are in or the door is closed. The drop handler is called
 * directly on the cabinet or the door, and its true answer means that the drop was dealt with, not
 * that the item was stored. The item's parent and height show which of the two happened.
 */
#include "PlayFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_cabinet_door.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_drawer.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_drawercabinet.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_washstand.h"

namespace {

using korvel_diyroom::S_cabinet_door;
using korvel_diyroom::S_drawer;

// Builds the drawer cabinet and works its drawers, found by tag.
class DiyStorageTest : public diyroomtest::PlayTest {
protected:
    // Drawer cabinet 1 with its two drawers, as its catalogue row builds it.
    korvel_diyroom::S_drawercabinet* cabinet() {
        // Hides the drawer() lookup below within this method.
        auto drawer = [](int tag, engine::Vec2 pos, int z) {
            return nlohmann::json{{"node", "S_drawer"}, {"params", {{"tag", tag}, {"position", {pos.x, pos.y}}, {"z", z}}}};
        };
        return build<korvel_diyroom::S_drawercabinet>("S_drawercabinet", {450, 200}, {{"tag", 1}},
                                                      {drawer(2, {71.3, 17.1}, 1), drawer(1, {71, 60}, 20)});
    }
    // Gives null when no direct child has the tag.
    S_drawer* drawer(const engine::Node& holder, int tag) {
        for (auto* d : held<S_drawer>(holder, "S_drawer"))
            if (d->_tag == tag) return d;
        return nullptr;
    }
    // Touches the middle of the _top picture in world units, as the place of the touch is passed
    // on, then waits for the drawer to finish sliding.
    void slide(S_drawer& d) {
        const engine::Rect b = d._top->getWorldBoundingBox();
        d.onTouchBegan2(b.midX(), b.midY(), {});
        h.wait(0.45);
    }
};

TEST_F(DiyStorageTest, DrawersJoinTheirHolderWhichHandsDropsToAPulledOutOneOrTheFloorInFront) {
    auto* c = cabinet();
    ASSERT_EQ(c->_drawers.size(), 2u);
    EXPECT_EQ(c->getContentSize(), (engine::Size{142, 170}));
    S_drawer* lower = drawer(*c, 2);
    // Nothing pulled out: the toy falls in front of the cabinet.
    common::DynamicNode* toy = itemAt(*lower, {60, 40}, {30, 30});
    // True although no drawer is out: the cabinet itself sends the toy to the floor, at or below
    // its own bottom edge.
    EXPECT_TRUE(c->staticJudgeNode(*toy));
    h.wait(1);
    EXPECT_NE(toy->getParent(), lower);
    EXPECT_LE(toy->getWorldBoundingBox().minY(), c->getWorldBoundingBox().minY() + 1e-6);

    slide(*lower);
    ASSERT_TRUE(lower->isOut());
    common::DynamicNode* ball = itemAt(*lower, {60, 40}, {30, 30});
    EXPECT_TRUE(c->staticJudgeNode(*ball));
    EXPECT_EQ(ball->getParent(), lower);
    EXPECT_TRUE(ball->_ignoreDetect);
}

TEST_F(DiyStorageTest, AClosedWashstandDoorSendsTheDropOnToTheFloorAndAnOpenOneLetsItThrough) {
    auto* w = build<korvel_diyroom::S_washstand>(
        "S_washstand", {500, 200}, {{"tag", 1}},
        {{{"node", "S_cabinet_door"},
          {"params",
           {{"tag", 1}, {"position", {48.2, 60.4}}, {"z", 1000}, {"status", 2}, {"imgPre", "diyroom/static/s_washstand/1/"},
            {"doorInfo", {{"open", {33.0, 29.9}}, {"close", {48.2, 60.4}}}}}}}});
    h.wait(0.2);
    auto* d = held<S_cabinet_door>(*w, "S_cabinet_door").front();
    // The door's record carries no parentTag, yet the field must read 1, the washstand's tag.
    EXPECT_EQ(d->_parentTag, 1);
    common::DynamicNode* toy = itemAt(*w, {80, 60}, {30, 30});
    EXPECT_TRUE(d->staticJudgeNode(*toy));
    h.wait(1);
    EXPECT_EQ(toy->getParent(), h.root());
    EXPECT_LE(toy->getWorldBoundingBox().minY(), w->getWorldBoundingBox().minY() + 1e-6);
    d->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(d->_ignoreDetect);  // open: the drop reaches what lies behind the door
}

}  // namespace
