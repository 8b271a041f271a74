/*
 * Checks which things the photo wall takes when they are dropped on it, where it holds them and
 * how it tilts them. Most tests place an item with itemAt, hand it directly to the wall's
 * staticJudgeNode and then read its parent, angle and position. A pinned thing is a child of the
 * wall that ignores drops; nodeTouchBegan undoes the tilt and that flag. The last test leaves the
 * hub and returns, to see that the tilt is kept.
 */
#include <algorithm>
#include <cmath>

#include "HubFixture.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/select/node/S_photowall.h"

namespace {

using korvel_mall::S_photowall;

class HubPhotoWallTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        enterHub(3);
        h.wait(0.1);
        wall = h.as<S_photowall>("S_photowall");
        ASSERT_NE(wall, nullptr);
    }
    // Belongs to the entered scene, so a test that leaves the hub must look it up again.
    S_photowall* wall = nullptr;
};

TEST_F(HubPhotoWallTest, TheLayoutsThingsArePinnedAtBuild) {
    int pinned = 0;
    // The wall may have children that are not things, so only dynamic nodes are counted.
    for (const auto& c : wall->getChildren()) {
        auto* d = dynamic_cast<common::DynamicNode*>(c.get());
        if (!d) continue;
        ++pinned;
        EXPECT_TRUE(d->_ignoreDetect) << d->_typeName;
        EXPECT_EQ(d->getLocalZOrder(), 1) << d->_typeName;
        if (d->_typeName == "D_photo") {
            EXPECT_DOUBLE_EQ(d->getRotation(), 10);
        }
    }
    EXPECT_EQ(pinned, 4);
}

// A thing is placed by the bottom middle of its box, in the wall's units; the wall is
// 318 x 230.
TEST_F(HubPhotoWallTest, PinRule) {
    struct Case {
        const char* name;
        const char* type;
        engine::Size size;
        engine::Vec2 bottom;
        bool pinned;
    };
    // The middle is the bottom plus half the height: the first cup has 80 + 30 = 110, the low one
    // 10 + 10 = 20, the one above the wall 240 + 20 = 260, past 230. The size limits are
    // exclusive, so 104 x 99 passes while a width of 105 or a height of 100 fails. Flowers are
    // taken at any size and place tried here.
    const Case cases[] = {
        {"a small cup on the middle", "D_cup", {60, 60}, {160, 80}, true},
        {"a cup just under 105 x 100", "D_toy", {104, 99}, {160, 60}, true},
        {"a cup 105 wide", "D_cup", {105, 60}, {160, 80}, false},
        {"a cup 100 high", "D_cup", {60, 100}, {160, 40}, false},
        {"a cup whose middle lies at y 23 or below", "D_cup", {40, 20}, {160, 10}, false},
        {"a cup whose middle lies left of the wall", "D_cup", {40, 40}, {-30, 80}, false},
        {"a cup whose middle lies above the wall", "D_cup", {40, 40}, {160, 240}, false},
        {"a cup near the left edge, clamped in", "D_cup", {60, 40}, {5, 100}, true},
        {"a cup high on the wall, clamped down", "D_cup", {40, 40}, {160, 200}, true},
        {"a large flower below the wall", "D_flower", {200, 180}, {160, -300}, true},
        {"a small flower far to the right", "D_flower", {30, 30}, {900, 80}, true},
        {"a large toy", "D_toy", {200, 180}, {160, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* item = itemAt(*wall, c.bottom, c.size, c.type);
        ASSERT_NE(item, nullptr);
        wall->staticJudgeNode(*item);
        // Gives the move onto the wall time to end before the position is read.
        h.wait(1);
        if (!c.pinned) {
            EXPECT_NE(item->getParent(), wall);
            EXPECT_FALSE(item->_ignoreDetect);
            continue;
        }
        ASSERT_EQ(item->getParent(), wall);
        EXPECT_EQ(item->getLocalZOrder(), 1);
        EXPECT_TRUE(item->_ignoreDetect);
        EXPECT_EQ(item->_angle, item->getRotation());
        EXPECT_EQ(item->_angle, std::round(item->_angle));
        EXPECT_LE(std::abs(item->_angle), 30);
        // Turns the position into that of the item's centre, since the limits below are for the
        // centre.
        const engine::Vec2 p = item->getPosition() - common::Tool::getChangeAnchorOffset(*item, {0.5, 0.5});
        const double w = c.size.width, hgt = c.size.height;
        // A 60 wide cup may have its centre from 29 + 30 = 59 to 289 - 30 = 259, so the one
        // dropped at x 5 is moved in. The max keeps the range from turning over for items wider
        // than 260.
        const double right = std::max(289 - w / 2, 29 + w / 2);
        EXPECT_GE(p.x, 29 + w / 2 - 1e-6);
        EXPECT_LE(p.x, right + 1e-6);
        // A 40 high cup may have its centre from 50 to 201 - 20 = 181, so the one dropped with its
        // centre at 220 comes down. For the 180 high flower the upper end is 201 - 90 = 111.
        EXPECT_GE(p.y, std::min(50.0, 201 - hgt / 2) - 1e-6);
        EXPECT_LE(p.y, std::max(50.0, 201 - hgt / 2) + 1e-6);
        // Picked up again, it stands straight and takes drops again.
        wall->nodeTouchBegan(*item);
        EXPECT_EQ(item->getRotation(), 0);
        EXPECT_EQ(item->_angle, 0);
        EXPECT_FALSE(item->_ignoreDetect);
    }
}

TEST_F(HubPhotoWallTest, TiltsSpanMinus30To30AndArePinnedOverVisits) {
    // Both start outside the possible tilts, so the first cup replaces them.
    int lowest = 99, highest = -99;
    for (int i = 0; i < 200; ++i) {
        common::DynamicNode* cup = itemAt(*wall, {160, 80}, {40, 40});
        wall->staticJudgeNode(*cup);
        // Read without a wait, so staticJudgeNode has to set the angle at once.
        lowest = std::min(lowest, static_cast<int>(cup->_angle));
        highest = std::max(highest, static_cast<int>(cup->_angle));
        // The record is removed while the node is still held by its parent. Taking away both keeps
        // the 200 cups out of the child count and the saved layout checked below.
        common::ZimoTool::instance().removeData(*cup);
        cup->removeFromParent();
    }
    EXPECT_EQ(lowest, -30);
    EXPECT_EQ(highest, 30);

    common::DynamicNode* cup = itemAt(*wall, {160, 80}, {40, 40});
    wall->staticJudgeNode(*cup);
    h.wait(1);
    const double tilt = cup->_angle;
    const std::size_t onWall = wall->getChildren().size();
    h.leave();
    enterHub(3);
    h.wait(0.1);
    wall = h.as<S_photowall>("S_photowall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getChildren().size(), onWall);
    bool found = false;
    for (const auto& c : wall->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_cup") {
            // The tilt is a whole number of degrees, so it can be compared exactly after saving
            // and loading.
            found = d->getRotation() == tilt;
            EXPECT_TRUE(d->_ignoreDetect);
        }
    EXPECT_TRUE(found);
}

}  // namespace
