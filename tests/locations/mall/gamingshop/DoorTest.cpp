/*
 * Tests the shop's door, through which a character leaves for the hub, and its two posts. A drop
 * goes to staticJudgeNode, which lets a character through or sends it to the floor depending on
 * where along the door's width it was let go. Going through ends in nextStep, which rewrites the
 * character's record, reports the end event and fades to the hub; the fixture sees the change of
 * scene as an entry in requests. The posts blink when tapped or when a character is carried near.
 */
#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "engine/Random.h"
#include "locations/korvel_mall/app/gamingshop/node/S_door.h"
#include "locations/korvel_mall/app/gamingshop/node/S_obstacle.h"
#include "zk/services/Analytics.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_door;
using korvel_mall::gamingshop::S_obstacle;

class ArcadeDoorTest : public ArcadeTest {
protected:
    S_door& door() { return *main()->door(); }
    // Posts are picked out of the door's children by type. A door without posts gives an empty
    // list, on which the at(0) used by the cases would throw.
    std::vector<S_obstacle*> posts() {
        std::vector<S_obstacle*> out;
        for (const auto& c : door().getChildren())
            if (auto* p = dynamic_cast<S_obstacle*>(c.get())) out.push_back(p);
        return out;
    }
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        ASSERT_NE(main()->door(), nullptr);
    }
};

TEST_F(ArcadeDoorTest, ARoleHandedOverStandsInFrontOfTheArcadeOnTheHubsFirstFloor) {
    // The landing place is partly random, so several seeds are tried. The allowed ranges are 3000
    // plus or minus 50 for x and 202 plus or minus 10 for y.
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u, 1000u, 31337u}) {
        engine::Random::instance().seed(seed);
        common::RoleNode* role = roleAt(door(), {door().getContentSize().width / 2, 5});
        // The record first gets a parent and a scene that are wrong for the hub, so the checks
        // show that nextStep replaces the scene and clears the parent, and do not pass on values
        // that were right from the start.
        role->_myInfo->setParentId(5);
        role->_myInfo->setSceneId(6);
        door().nextStep(role);
        const common::Record& rec = *role->_myInfo;
        EXPECT_EQ(rec.sceneId(), 1) << seed;
        EXPECT_EQ(rec.nowIndex(), 1) << seed;
        EXPECT_EQ(rec.parentId(0), 0) << seed;
        EXPECT_FALSE(rec.extra.contains("parentId")) << seed;
        const engine::Vec2 p = common::Params::point(rec.params, "position", {});
        EXPECT_GE(p.x, 2950) << seed;
        EXPECT_LE(p.x, 3050) << seed;
        EXPECT_GE(p.y, 192) << seed;
        EXPECT_LE(p.y, 212) << seed;
        EXPECT_EQ(p.x, std::round(p.x)) << seed;
    }
}

TEST_F(ArcadeDoorTest, TheHandOverReportsTheEndAndFadesToTheHubAndTheStoredTableHasTheRole) {
    // The event log is shared between cases, so it is emptied for the count of end events to mean
    // this hand-over.
    zk::Analytics::reset();
    common::RoleNode* role = roleAt(door(), {door().getContentSize().width / 2, 5});
    // The name is copied because the node may not outlive the change of scene; the stored table is
    // searched by it further down.
    const std::string name = role->_name;
    // The role is filed in the character table and the table stored, as when it was
    // put down in the arcade.
    common::ZimoTool::instance().saveData(*role);
    h.frames(2);
    door().nextStep(role);
    const auto names = zk::Analytics::instance().names(zk::Analytics::Kind::Event);
    EXPECT_EQ(std::count(names.begin(), names.end(), S_door::kEndEvent), 1);
    // The fade takes a second: the hub is made halfway.
    h.wait(1.2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].scene, "select");
    EXPECT_EQ(requests[0].params.value("nowIndex", 0), 1);
    // The stored character table (not only memory) has the role on the hub's floor 1.
    common::SavedLayouts::instance().reloadRoles();
    bool found = false;
    // The loop does not stop at the first match, so a second entry with the same name would have
    // to be on the hub's first floor too.
    for (const auto& r : common::SavedLayouts::instance().roles()) {
        if (common::Params::text(r->params, "name", "") != name) continue;
        found = true;
        EXPECT_EQ(r->sceneId(), 1);
        EXPECT_EQ(r->nowIndex(), 1);
    }
    EXPECT_TRUE(found);
}

TEST_F(ArcadeDoorTest, WithoutARoleTheVisitStillEnds) {
    // A null role is a valid argument: there is no character to file, but the fade to the hub
    // still has to run.
    door().nextStep(nullptr);
    h.wait(1.2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].scene, "select");
}

TEST_F(ArcadeDoorTest, ARoleLetGoInTheMiddleBandOfTheOpenDoorGoesThroughAndElsewhereFalls) {
    const double w = door().getContentSize().width;
    struct Case {
        double ratio;
        bool through;
    };
    // The rows bracket the band: 0.36 and 0.64 go through, 0.2 and 0.8 do not. Its edges therefore
    // lie between 0.2 and 0.36 and between 0.64 and 0.8 of the width.
    for (const Case c : {Case{0.5, true}, Case{0.36, true}, Case{0.64, true}, Case{0.2, false}, Case{0.8, false}}) {
        requests.clear();
        common::RoleNode* role = roleAt(door(), {w * c.ratio, 5});
        // The door reports the drop as handled in both outcomes; only a scene request shows that
        // the character went through.
        EXPECT_TRUE(door().staticJudgeNode(*role, false)) << c.ratio;
        h.wait(1.2);
        EXPECT_EQ(!requests.empty(), c.through) << c.ratio;
        if (!requests.empty()) {
            // Going through ended the visit, so the shop is entered again to give the next row a
            // door.
            h.enter("gamingshop");
            ASSERT_NE(main()->door(), nullptr);
        }
    }
}

TEST_F(ArcadeDoorTest, AThingTheDoorSendsToTheFloorNeverLandsLeftOfX130) {
    // The start points all lie left of 130, the last one just barely, so the limit has to act on
    // each of them.
    for (double x : {-200.0, 0.0, 50.0, 129.0}) {
        common::DynamicNode* item = itemAt(*h.root(), {x, 400}, "D_coin");
        door().staticJudgeNode(*item, false);
        h.wait(2);
        EXPECT_GE(item->getPositionX(), S_door::kMinFloorX) << x;
    }
}

TEST_F(ArcadeDoorTest, APostBlinksForFourPassesAndIsBusyForTheFirstTwo) {
    S_obstacle* post = posts().at(0);
    auto& lower = post->_light.at(1);
    zk::sound().reset();
    post->touchEvent();
    EXPECT_TRUE(lower._lightNode->isVisible());
    EXPECT_TRUE(post->_isTouch);
    // The checks fall at 0.25, 0.45, 0.65 and 1.15 s. The glow is on at the start, off at 0.25, on
    // at 0.45 and off from 0.65, which fits passes of about 0.2 s. _isTouch is clear by 0.45 s,
    // when two passes are over, although the glow still has to go out once more.
    h.wait(0.25);
    EXPECT_FALSE(lower._lightNode->isVisible());
    h.wait(0.2);
    EXPECT_TRUE(lower._lightNode->isVisible());
    EXPECT_FALSE(post->_isTouch);
    h.wait(0.2);
    EXPECT_FALSE(lower._lightNode->isVisible());
    h.wait(0.5);
    EXPECT_FALSE(lower._lightNode->isVisible());
    // The upper glow is set up fully transparent.
    EXPECT_EQ(post->_light.at(0)._lightNode->getOpacity(), 0);
    EXPECT_EQ(plays(S_obstacle::kSound), 1);
}

TEST_F(ArcadeDoorTest, TapsOnAPostCloseTogetherGiveOneBlinkAndFartherApartTwo) {
    struct Case {
        double gap;
        int blinks;
    };
    for (const Case c : {Case{0.2, 1}, Case{0.5, 2}}) {
        S_obstacle* post = posts().at(0);
        // Lets a blink from the row before run out, so that it can neither block the first tap nor
        // add a sound.
        h.wait(1);
        zk::sound().reset();
        const engine::Vec2 at = test::Harness::centreOf(*post);
        h.tap(at);
        // The two frames taken off allow for the time the tap itself uses, so the touches come
        // about c.gap apart. A gap of 0.2 s falls into the busy time of the first blink, 0.5 s
        // does not.
        h.wait(c.gap - 2.0 / 60);
        h.tap(at);
        EXPECT_EQ(plays(S_obstacle::kSound), c.blinks) << c.gap;
    }
}

TEST_F(ArcadeDoorTest, ARoleCarriedNearTheDoorMakesThePostsBlinkOncePerApproach) {
    ASSERT_EQ(posts().size(), 2u);
    const double w = door().getContentSize().width;
    common::RoleNode* role = roleAt(*h.root(), {2000, 100});
    zk::sound().reset();
    const engine::Vec2 far = door().convertToWorldSpace({w + 600, 50});
    const engine::Vec2 near = door().convertToWorldSpace({w * 0.65 + 100, 50});
    // The character starts out of range, so that the move below counts as an approach.
    h.root()->carry(*role, 1, far);
    h.frames(2);
    EXPECT_EQ(plays(S_obstacle::kSound), 0);
    putAt(*role, door(), {w * 0.65 + 100, 0});
    h.frames(2);
    // Both posts blink, once.
    EXPECT_EQ(plays(S_obstacle::kSound), 2);
    // The character stays near for another second without a new blink: coming into range sets the
    // posts off, being in range does not.
    h.wait(1);
    EXPECT_EQ(plays(S_obstacle::kSound), 2);
    // Moving out of range readies the door again, so the return adds one blink for each post: 2 +
    // 2 = 4.
    putAt(*role, door(), {w + 600, 0});
    h.frames(2);
    putAt(*role, door(), {w * 0.5, 0});
    h.frames(2);
    EXPECT_EQ(plays(S_obstacle::kSound), 4);
    (void)near;
}

TEST_F(ArcadeDoorTest, ADoorWithoutPostsTwinklesNothing) {
    // The record names no children, so this door is loaded without posts and obstacleTwinkle has
    // nothing to go through.
    auto rec = common::Record::make("S_door", {{"position", {1000, 100}}});
    auto bare = std::dynamic_pointer_cast<S_door>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(bare, nullptr);
    zk::sound().reset();
    bare->obstacleTwinkle();
    h.wait(1);
    EXPECT_EQ(plays(S_obstacle::kSound), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
