/*
 * Puts characters on the massage chair, lifts them off, and checks that the chair's shaking,
 * sounds, scale and counters start and stop together. seat() goes through staticJudgeNode and
 * lift() through the root's carry; clickSlotCoin starts the chair without a sitter. The start
 * sound runs first and the loop follows it, so many waits are measured by the length of the start
 * sound. Further tests cover a sitter restored from a saved visit and the guide's hop, also when a
 * character is dropped in the middle of it.
 */
#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/gamingshop/node/S_massage_chair.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_massage_chair;

class MassageChairTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        chair = h.as<S_massage_chair>("S_massage_chair");
        ASSERT_NE(chair, nullptr);
    }
    // Drops a new character at the middle of the chair's width, 10 above its lower edge. It uses
    // EXPECT because the ASSERT macros need a function returning void, so a refused character is
    // still returned.
    common::RoleNode* seat() {
        common::RoleNode* role = roleAt(*chair, {chair->getContentSize().width / 2, 10});
        EXPECT_TRUE(chair->staticJudgeNode(*role));
        EXPECT_EQ(role->getParent(), chair);
        return role;
    }
    // Takes the character by its own centre, so that picking it up does not shift it.
    void lift(common::RoleNode& role) { h.root()->carry(role, -1, h.centreOf(role)); }
    static double startLength() {
        return zk::sound().soundDuration(zk::SoundKind::Effect, S_massage_chair::kStartSound, 1);
    }
    S_massage_chair* chair = nullptr;
};

TEST_F(MassageChairTest, ASeatedCharacterIsMassagedUntilItIsLiftedOff) {
    // The entry may leave any count, so the test compares with the value before.
    const int before = main()->_playingMachineNum;
    common::RoleNode* role = seat();
    EXPECT_EQ(chair->_status, 1);
    EXPECT_NE(chair->_isPlaying, S_massage_chair::Play::Free);
    EXPECT_EQ(main()->_playingMachineNum, before + 1);
    // The character is now a child of the chair and is scaled along with it. Dividing by the
    // chair's _size cancels that, so the size seen on screen depends on the character's own _size
    // and kSitScale.
    EXPECT_DOUBLE_EQ(role->getScaleX(), S_massage_chair::kSitScale * role->_size / chair->_size);
    EXPECT_TRUE(role->_emojiLocked);
    EXPECT_EQ(role->_happyCount, 1);
    EXPECT_EQ(plays(S_massage_chair::kStartSound), 1);
    // The loop must wait until the start sound is over.
    EXPECT_EQ(plays(S_massage_chair::kLoopSound), 0);

    // The chair shakes about its layout place, the character rocks.
    h.wait(0.02);
    // Just after the start the shake is still on its first swing, which goes to the right.
    EXPECT_GT(chair->getPositionX(), chair->_position.x);
    h.wait(0.2);
    EXPECT_NE(role->getRotation(), 0);
    // The loop follows the start sound, placed at the chair's x.
    h.wait(startLength());
    EXPECT_EQ(plays(S_massage_chair::kLoopSound), 1);
    // Stops here without a handle, since the next line asks about that sound.
    ASSERT_NE(chair->_snd, zk::kEmptySoundHandle);
    EXPECT_TRUE(zk::sound().isPlaying(chair->_snd));

    // A tap or a coin on the working chair does nothing.
    EXPECT_FALSE(chair->clickSlotCoin());

    // A second character goes to the floor in front.
    common::RoleNode* second = roleAt(*chair, {chair->getContentSize().width / 2, 10});
    chair->staticJudgeNode(*second);
    EXPECT_NE(second->getParent(), chair);

    // Copied before the lift, so that the check below asks about this loop whatever _snd holds by
    // then.
    const zk::SoundHandle loop = chair->_snd;
    lift(*role);
    // Read with no wait in between: the lift itself has to stop the sound and set the chair and
    // the character straight.
    EXPECT_EQ(chair->_status, 0);
    EXPECT_EQ(chair->_isPlaying, S_massage_chair::Play::Free);
    EXPECT_FALSE(zk::sound().isPlaying(loop));
    EXPECT_DOUBLE_EQ(chair->getPositionX(), chair->_position.x);
    EXPECT_DOUBLE_EQ(role->getRotation(), 0);
    EXPECT_DOUBLE_EQ(role->partOf(common::RoleNode::kHeadPart)->getRotation(), 0);
    EXPECT_EQ(role->_status, 1);
    // A second look after half a second shows that no leftover movement shakes the chair or rocks
    // the character again.
    h.wait(0.5);
    EXPECT_DOUBLE_EQ(chair->getPositionX(), chair->_position.x);
    EXPECT_DOUBLE_EQ(role->getRotation(), 0);
}

TEST_F(MassageChairTest, ALiftDuringTheStartSoundLeavesTheChairSilent) {
    common::RoleNode* role = seat();
    // Halfway through the start sound, when the loop is still due.
    h.wait(startLength() / 2);
    lift(*role);
    // Well past the moment at which the loop would have begun.
    h.wait(startLength() + 1);
    EXPECT_EQ(plays(S_massage_chair::kLoopSound), 0);
    EXPECT_EQ(chair->_snd, zk::kEmptySoundHandle);
}

TEST_F(MassageChairTest, ATapStartsTheEmptyChairAndASittingCharacterRestartsTheMassage) {
    ASSERT_TRUE(chair->clickSlotCoin());
    // The first tap has already put the chair to work, so a second is refused, even before the
    // coin has dropped.
    EXPECT_FALSE(chair->clickSlotCoin());
    // The start sound comes only when the coin has dropped; the extra 0.1 puts the check safely
    // after that.
    h.wait(S_massage_chair::kCoinDropTime + 0.1);
    EXPECT_EQ(plays(S_massage_chair::kStartSound), 1);
    // The chair runs but nobody sits on it: _status tells of the sitter, not of the massage.
    EXPECT_EQ(chair->_status, 0);

    // Sitting down on a running chair is accepted and starts the massage from the beginning, hence
    // a second start sound.
    common::RoleNode* role = seat();
    EXPECT_EQ(plays(S_massage_chair::kStartSound), 2);
    EXPECT_EQ(role->_happyCount, 1);
}

TEST_F(MassageChairTest, ASavedSitterIsMassagedAgainOnTheNextVisit) {
    common::RoleNode* role = seat();
    // Copied as a string, because the character goes away with the scene.
    const std::string name = role->_name;
    h.wait(0.5);
    h.leave();
    zk::sound().reset();
    h.enter("gamingshop");
    // The chair of the first visit is gone, so the pointer has to be fetched again before use.
    chair = h.as<S_massage_chair>("S_massage_chair");
    ASSERT_NE(chair, nullptr);
    common::RoleNode* back = nullptr;
    for (const auto& c : chair->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) back = r;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_name, name);
    EXPECT_EQ(chair->_status, 1);
    // A massage resumed on entry is not added to the count of playing machines, unlike one started
    // by a drop.
    EXPECT_EQ(main()->_playingMachineNum, 0);
    EXPECT_EQ(plays(S_massage_chair::kStartSound), 1);
    EXPECT_FALSE(chair->clickSlotCoin());
    // The scale must come out as at the first sitting; applying the division by the chair's _size
    // twice would change it.
    EXPECT_DOUBLE_EQ(back->getScaleX(), S_massage_chair::kSitScale * back->_size / chair->_size);
}

TEST_F(MassageChairTest, TheGuideGetsABounceAndAVoiceFromAnEmptyChairOnly) {
    EXPECT_FALSE(chair->guideAction(true).has_value());
    EXPECT_EQ(plays(S_massage_chair::kGuideSound), 1);
    h.wait(1);
    const std::optional<double> length = chair->guideAction(false);
    ASSERT_TRUE(length.has_value());
    EXPECT_GT(*length, 0);
    EXPECT_EQ(plays(S_massage_chair::kGuideVoice), 1);
    h.wait(1);

    seat();
    // Cleared after sitting down, so that neither the start sound nor the earlier turns are in the
    // counts.
    zk::sound().reset();
    EXPECT_FALSE(chair->guideAction(false).has_value());
    // Counts cannot be negative, so a sum of 0 means that neither sound was played.
    EXPECT_EQ(plays(S_massage_chair::kGuideSound) + plays(S_massage_chair::kGuideVoice), 0);
}

// The guide hops the empty chair to invite the child; a character put on it during the hop
// starts the chair, which stays at its place in the layout, its shape as it was (the start
// set it back at its place mid-hop and the rest of the hop sank it, up to 30 units, until
// the next visit). Lifted off, the chair stands at its place.
TEST_F(MassageChairTest, StartedDuringTheGuidesHopTheChairStaysAtItsPlace) {
    // The place in the layout, which is where the chair must stand after each round.
    const engine::Vec2 home = chair->_position;
    const double sx = chair->getScaleX(), sy = chair->getScaleY();
    // Frames let pass after the hop is first noticed, so the character lands at three different
    // moments of it.
    for (int into : {0, 6, 12}) {
        SCOPED_TRACE(into);
        const engine::Vec2 seatAt{chair->getContentSize().width / 2, 10}, beside = seatAt + engine::Vec2{-150, 40};
        common::RoleNode* role = roleAt(*chair, beside);
        // Taken while the chair is at rest; the path of the finger is worked out from it.
        const engine::Vec2 feet = chair->convertToWorldSpace(beside);
        // Steps until the chair leaves its place, that is until the guide's turn comes round. The
        // limit of 60 * 300 = 18000 frames keeps the test from running for ever if it never does.
        int hopAfter = 0;
        while (chair->getPositionY() == home.y && hopAfter++ < 60 * 300) h.frames(1);
        ASSERT_LT(hopAfter, 60 * 300);
        h.frames(into);
        // The finger follows the seat as the chair hops.
        const engine::Vec2 from = h.centreOf(*role);
        // Where the finger has to be for the feet to meet the seat: its start plus the way from
        // the feet to the seat as it is now. It is a function because the seat moves between the
        // steps. With the chair at rest and unscaled the way would be 150 right and 40 down.
        auto over = [&] { return from + chair->convertToWorldSpace(seatAt) - feet; };
        h.down(from);
        for (int i = 1; i <= 4; ++i) h.move(from + (over() - from) * (i / 4.0));
        h.up(over());
        ASSERT_EQ(role->getParent(), chair);
        // Long enough for the rest of the hop to show, if it still acted on the chair.
        h.wait(1);
        EXPECT_NEAR(chair->getPositionY(), home.y, 1e-6);
        EXPECT_NEAR(chair->getScaleX(), sx, 1e-6);
        EXPECT_NEAR(chair->getScaleY(), sy, 1e-6);
        const engine::Vec2 at = h.centreOf(*role);
        // Lifts the character off again with a real drag, 300 to the left and so clear of the
        // seat.
        h.drag(at, at + engine::Vec2{-300, 0}, 6);
        ASSERT_NE(role->getParent(), chair);
        EXPECT_NEAR(chair->getPositionX(), home.x, 1e-6);
        EXPECT_NEAR(chair->getPositionY(), home.y, 1e-6);
        // Lets the chair and the character come to rest before the next round waits for a new hop.
        h.wait(2);
    }
}

}  // namespace
