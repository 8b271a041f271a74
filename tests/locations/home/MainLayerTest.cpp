/*
 * Enters the home and checks what its main layer has set up: the strip's scroll range, the objects
 * built from the layout, the music volumes, the owner's placement and the lock on touches. What
 * varies between cases (world scale, night flag, date) is set before entering, and looped cases
 * leave the scene so that the next one enters it afresh. The fixture resets the globals around
 * each test.
 */
#include <cmath>
#include <functional>
#include <set>

#include "HomeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/Tool.h"
#include "zk/sound/SoundService.h"

namespace {

using hometest::HomeTest;

TEST_F(HomeTest, TheStripAndItsScrollRangeFollowTheWorldScale) {
    struct Case {
        double scale;
        double myWidth;
        double minX;
    };
    // The width is 5138 times the scale with the fraction dropped: 0.2 gives 1027.6, so 1027. The
    // left limit is 1280 minus that width and turns positive, here 253, once the strip is narrower
    // than 1280.
    for (const Case c : {Case{1, 5138, 1280 - 5138.0}, Case{0.5, 2569, 1280 - 2569.0}, Case{0.2, 1027, 253}}) {
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.scale;
        h.enter("home");
        common::WorldRoot* root = h.root();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->myWidth, c.myWidth) << c.scale;
        EXPECT_DOUBLE_EQ(root->minX, c.minX) << c.scale;
        EXPECT_EQ(root->maxX, 0);
        // Scrolling never leaves the range, and a narrow strip does not move.
        root->scrollTo(-100000, 0);
        EXPECT_DOUBLE_EQ(root->getPositionX(), std::min(c.minX, 0.0)) << c.scale;
        root->scrollTo(100000, 0);
        EXPECT_DOUBLE_EQ(root->getPositionX(), 0) << c.scale;
        h.leave();
    }
}

TEST_F(HomeTest, TheWholeLayoutIsBuiltWithEveryTypeKnown) {
    h.enter("home");
    EXPECT_EQ(h.root()->_myInfo->child.size(), 50u);
    // Every record of the layout has its object (pieces may make more objects at run time).
    std::set<const common::Record*> records;
    std::function<void(const common::RecordPtr&)> walk = [&](const common::RecordPtr& r) {
        for (const auto& c : r->child) {
            records.insert(c.get());
            walk(c);
        }
    };
    walk(h.root()->_myInfo);
    EXPECT_EQ(records.size(), 228u);
    // Objects are matched by the address of their record, so those made at run time from other
    // records do not count towards the 228.
    std::size_t built = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (records.count(o->_myInfo.get())) ++built;
    EXPECT_EQ(built, 228u);
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(h.layer()->getFloorEdgePos().size(), 29u);
}

TEST_F(HomeTest, TheMusicSlotsFollowTheTimeOfDayAndTheFestival) {
    struct Case {
        bool night;
        bool christmas;
        std::size_t upSlot;  // 0-based
        const char* upTrack;
    };
    // Night alone picks the slot that sounds, and the date picks the tracks. On the festival date
    // slots 0 and 1 hold the same track.
    const Case cases[] = {{false, false, 0, "music/bgm26105001.mp3"},
                          {true, false, 1, "music/bgm26102040.mp3"},
                          {true, true, 1, "music/bgm26102022.mp3"},
                          {false, true, 0, "music/bgm26102022.mp3"}};
    for (const Case& c : cases) {
        zk::Globals::instance().IS_KORVEL_NIGHT = c.night;
        if (c.christmas) common::Tool::setDate(2026, 12, 24);
        else common::Tool::setDate(2026, 6, 1);
        h.enter("home");
        // One branch is a temporary, so the result is a copy of the table, kept alive by the
        // reference: the handles can still be queried after h.leave(). Without a layer it is empty
        // and the size check ends the test.
        const auto& music = h.layer() ? hometest::HomeTest::main()->_musicTable : std::vector<zk::SoundHandle>{};
        ASSERT_EQ(music.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(zk::sound().volume(music[i]), i == c.upSlot ? 1.0 : 0.0) << i << " night " << c.night;
        EXPECT_EQ(korvel_home::Main::musicSlots(c.christmas)[c.upSlot], c.upTrack);
        EXPECT_EQ(korvel_home::Main::musicSlots(c.christmas)[2], "");
        h.leave();
        // Leaving stops every track.
        for (auto handle : music) EXPECT_FALSE(zk::sound().isPlaying(handle));
    }
}

TEST_F(HomeTest, TheOwnerStandsInTheLivingRoomAndItsRecordSaysDepthMinus2500) {
    h.enter("home");
    auto* owner = h.as<common::RoleNode>("R_role");
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->getParent(), h.root());
    EXPECT_EQ(owner->getPosition(), (engine::Vec2{2524, 30}));
    EXPECT_EQ(owner->getLocalZOrder(), -300);
    EXPECT_EQ(owner->_myInfo->params["z"], -2500);
    EXPECT_EQ(owner->_myInfo->sceneId(), 9);
    EXPECT_EQ(owner->_myInfo->params["sceneId"], 9);
    EXPECT_FALSE(owner->_ignoreTouch);

    // The next visit builds the owner from its record, at depth -2500, once.
    h.leave();
    common::SavedLayouts::instance().clearMemory();
    h.enter("home");
    std::vector<common::RoleNode*> owners;
    for (int n = 1; auto* r = h.as<common::RoleNode>("R_role", n); ++n)
        if (r->_name == "9") owners.push_back(r);
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_EQ(owners[0]->getParent(), h.root());
    EXPECT_EQ(owners[0]->getLocalZOrder(), -2500);
}

TEST_F(HomeTest, OnlyRoleIndexNineIsTheOwner) {
    h.enter("home");
    // 90 begins with the digit 9, so a match on the leading digit alone would fail here.
    for (int i : {0, 1, 8, 9, 10, 90}) EXPECT_EQ(h.layer()->isOwnerRole(i), i == 9) << i;
}

TEST_F(HomeTest, TouchesAreTakenOnlyAfterTheDelayedEnterHook) {
    // Entering through the router leaves the frames to the test: the lock is still on after the
    // first and gone after the third.
    common::SceneRouter::instance().enter("home", nlohmann::json::object(), 0);
    h.frames(1);
    EXPECT_TRUE(h.layer()->_noTouch);
    h.frames(2);  // the 1/30 s delay
    EXPECT_FALSE(h.layer()->_noTouch);
}

}  // namespace
