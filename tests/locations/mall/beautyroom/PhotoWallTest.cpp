/*
 * Drops items on the salon's photo wall and checks which ones get pinned, where they end up, how
 * they tilt and what is still there on the next visit. An item starts on the world root,
 * staticJudgeNode decides on it, and its parent then tells the outcome: the wall if pinned, the
 * root if refused. The last test puts the same calls to a wall that differs in its rule, so the
 * judging is shown to follow the rule's numbers and not the salon's.
 */
#include "SalonFixture.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mall/app/beautyroom/BeautyroomTypes.h"
#include "common/objects/DynamicNode.h"
#include "locations/korvel_mall/app/beautyroom/node/S_photowall.h"
#include "locations/korvel_mall/app/select/node/S_photowall.h"
#include "zk/services/Globals.h"

namespace {

using korvel_mall::BasePhotowall;
using korvel_mall::beautyroom::S_photowall;

// A wall with the hub's numbers, to show that the shared rule carries the hub's wall too:
// any small item with its middle inside the wall above y 23, and every flower, pinned in
// x 29 + w/2 to 289 - w/2 and y 50 to 201 - h/2; the layout's things pinned at build.
class HubRuleWall : public BasePhotowall {
public:
    // The rule is the one thing replaced here; judging and pinning stay those of BasePhotowall.
    const Rule& rule() const override { return korvel_mall::S_photowall::hubRule(); }
};

// The wall is held as a raw pointer into the entered scene, so a test that leaves and enters again
// must fetch it anew before using it.
class PhotoWallTest : public salontest::SalonTest {
protected:
    void SetUp() override {
        SalonTest::SetUp();
        h.enter("beautyroom");
        wall = h.as<S_photowall>("S_photowall");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the wall
        // without checking it again.
        ASSERT_NE(wall, nullptr);
    }
    S_photowall* wall = nullptr;
};

// The wall is 113 x 126; a thing is placed by the bottom middle of its box, in the
// wall's units.
TEST_F(PhotoWallTest, TheSalonWallsRule) {
    struct Case {
        const char* name;
        const char* type;
        engine::Size size;
        engine::Vec2 bottom;
        bool pinned;
    };
    // The middle's height is bottom.y plus half the height. Across the top edge that is 100 + 35 =
    // 135, above the wall's 126, and below the wall it is -60 + 35 = -25; both are still pinned.
    // Sideways the middle does count: x -5 is refused. The flower and the cup fail by type, the
    // 110 x 90 and 60 x 100 photos by size.
    const Case cases[] = {
        {"a small photo on the middle", "D_photo", {60, 70}, {56, 30}, true},
        {"a small second-kind photo", "D_photo2", {50, 40}, {56, 40}, true},
        {"a photo across the top edge", "D_photo", {60, 70}, {56, 100}, true},
        {"a photo low on the wall, below it", "D_photo", {60, 70}, {56, -60}, true},
        {"a flower", "D_flower", {40, 40}, {56, 40}, false},
        {"a cup", "D_cup", {40, 40}, {56, 40}, false},
        {"a large photo", "D_photo", {110, 90}, {56, 20}, false},
        {"a tall photo", "D_photo", {60, 100}, {56, 10}, false},
        {"a photo whose middle lies left of the wall", "D_photo", {60, 70}, {-5, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* item = itemAt(*wall, c.bottom, c.size, c.type);
        ASSERT_NE(item, nullptr);
        wall->staticJudgeNode(*item);
        h.wait(1);
        if (!c.pinned) {
            // A refused item stays on the root at its free scale and still takes drops.
            EXPECT_EQ(item->getParent(), h.root());
            EXPECT_DOUBLE_EQ(item->getScaleX(), item->_size * zk::Globals::instance().KORVEL_BG_SCALE2);
            EXPECT_FALSE(item->_ignoreDetect);
            continue;
        }
        ASSERT_EQ(item->getParent(), wall);
        EXPECT_EQ(item->getLocalZOrder(), 1);
        EXPECT_TRUE(item->_ignoreDetect);
        EXPECT_EQ(item->_angle, item->getRotation());
        // Equal to its own rounding means that the tilt is a whole number of degrees.
        EXPECT_EQ(item->_angle, std::round(item->_angle));
        EXPECT_LE(std::abs(item->_angle), 30);
        // The middle lies in the pinning area.
        const engine::Vec2 p = item->getPosition() - common::Tool::getChangeAnchorOffset(*item, {0.5, 0.5});
        // The limits shrink by half the item's size so that the untilted box stays inside the
        // area. For a 60 x 70 photo the middle must lie in x 33 to 80 and y 45 to 81, so the one
        // dropped with its middle at y 135 has to come down and the one at -25 has to come up.
        const double w = c.size.width, hgt = c.size.height;
        EXPECT_GE(p.x, 3 + w / 2 - 1e-6);
        EXPECT_LE(p.x, 110 - w / 2 + 1e-6);
        EXPECT_GE(p.y, 10 + hgt / 2 - 1e-6);
        EXPECT_LE(p.y, 116 - hgt / 2 + 1e-6);
        // Picked up again, it stands straight and takes drops again.
        wall->nodeTouchBegan(*item);
        EXPECT_EQ(item->getRotation(), 0);
        EXPECT_EQ(item->_angle, 0);
        EXPECT_FALSE(item->_ignoreDetect);
    }
}

TEST_F(PhotoWallTest, TiltsAreWholeDegreesFromMinus30To30) {
    // Both start outside the possible range, so the first tilt replaces them both.
    int lowest = 99, highest = -99;
    for (int i = 0; i < 200; ++i) {
        common::DynamicNode* photo = itemAt(*wall, {56, 30}, {40, 40}, "D_photo");
        wall->staticJudgeNode(*photo);
        // Read without a wait: the angle is already set when staticJudgeNode returns.
        const int tilt = static_cast<int>(photo->_angle);
        EXPECT_EQ(photo->_angle, tilt);
        lowest = std::min(lowest, tilt);
        highest = std::max(highest, tilt);
        // Taken off again so that 200 photos don't pile up on the wall; the pointer is not used
        // after this.
        photo->removeFromParent();
    }
    EXPECT_EQ(lowest, -30);
    EXPECT_EQ(highest, 30);
}

TEST_F(PhotoWallTest, TheLayoutsThingsOnTheWallAreLeftAsTheyAreAndPinnedPhotosStayAfterLeaving) {
    common::DynamicNode* layoutPhoto = nullptr;
    for (const auto& c : wall->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_photo") layoutPhoto = d;
    ASSERT_NE(layoutPhoto, nullptr);
    // The salon's own photo keeps the layout's tilt of 10 and still takes drops, unlike the flower
    // on the hub's wall below, which is pinned at build.
    EXPECT_DOUBLE_EQ(layoutPhoto->getRotation(), 10);
    EXPECT_FALSE(layoutPhoto->_ignoreDetect);

    common::DynamicNode* photo = itemAt(*wall, {56, 30}, {40, 40}, "D_photo", {{"imgName", "beautyroom/dynamic/photo.png"}});
    wall->staticJudgeNode(*photo);
    h.wait(1);
    // Tilt and child count are copied now, because the wall and the photo belong to the scene that
    // is about to be left.
    const double tilt = photo->_angle;
    const std::size_t onWall = wall->getChildren().size();
    h.leave();
    h.enter("beautyroom");
    wall = h.as<S_photowall>("S_photowall");
    ASSERT_NE(wall, nullptr);
    // The same count means that nothing was lost and nothing was added twice.
    EXPECT_EQ(wall->getChildren().size(), onWall);
    bool found = false;
    for (const auto& c : wall->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_photo" && d->getRotation() == tilt)
            found = true;
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

TEST_F(PhotoWallTest, TheSharedRuleWithTheHubsNumbers) {
    // Registered under the salon's folder so that loadUI can build the wall from the node name in
    // the record.
    common::TypeRegistry::instance().add<HubRuleWall>(korvel_mall::beautyroom::kSceneFolder, "TestHubWall");
    auto rec = common::Record::fromJson({{"node", "TestHubWall"},
                                         {"params", {{"position", {2000, 300}}, {"contentSize", {320, 220}}}},
                                         {"child", {{{"node", "D_flower"}, {"params", {{"position", {100, 100}}}}}}}},
                                        "test");
    auto hub = std::dynamic_pointer_cast<HubRuleWall>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(hub, nullptr);
    hub->initData();
    ASSERT_EQ(hub->getChildren().size(), 1u);
    auto* pinned = dynamic_cast<common::SceneObject*>(hub->getChildren().front().get());
    ASSERT_NE(pinned, nullptr);
    EXPECT_TRUE(pinned->_ignoreDetect);
    EXPECT_EQ(pinned->getLocalZOrder(), 1);
    struct Case {
        const char* name;
        const char* type;
        engine::Size size;
        engine::Vec2 bottom;
        bool pinned;
    };
    // The small cup's middle is at 2 + 10 = 12, under the limit of 23, so it is refused. The
    // flower is pinned at 200 x 180 while a cup of 120 x 60 is already too large: size counts for
    // the cup and not for the flower.
    const Case cases[] = {
        {"a cup on the middle", "D_cup", {60, 60}, {160, 80}, true},
        {"a large flower", "D_flower", {200, 180}, {160, 10}, true},
        {"a cup whose middle lies below y 23", "D_cup", {40, 20}, {160, 2}, false},
        {"a large cup", "D_cup", {120, 60}, {160, 80}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* item = itemAt(*hub, c.bottom, c.size, c.type);
        ASSERT_NE(item, nullptr);
        hub->staticJudgeNode(*item);
        h.wait(1);
        EXPECT_EQ(item->getParent() == hub.get(), c.pinned);
        if (!c.pinned) continue;
        const engine::Vec2 p = item->getPosition() - common::Tool::getChangeAnchorOffset(*item, {0.5, 0.5});
        EXPECT_GE(p.x, 29 + c.size.width / 2 - 1e-6);
        // The max keeps the range from turning inside out for things wider than 260, where 29 +
        // w/2 passes 289 - w/2. The 200 wide flower still has room, from 129 to 189.
        EXPECT_LE(p.x, std::max(289 - c.size.width / 2, 29 + c.size.width / 2) + 1e-6);
        EXPECT_GE(p.y, std::min(50.0, 201 - c.size.height / 2) - 1e-6);
    }
}

}  // namespace
