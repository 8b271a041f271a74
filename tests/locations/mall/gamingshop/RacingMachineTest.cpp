/*
 * Checks the racing machine together with its seat, a separate node that holds the rider, the
 * helmet and the tilt, while the machine keeps the lane, the race state and the touches. A race
 * begins either when a character mounts or when a coin has dropped, and ends after three stones or
 * when the arcade is left. Outcomes are read from the fields of both nodes, from the sounds played
 * and from the logged analytics events. Several tests set the race state by hand to reach a case
 * without playing up to it.
 */
#include <map>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"
#include "zk/services/Analytics.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_moto;
using korvel_mall::gamingshop::S_moto_machine;

class RacingMachineTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        machine = h.as<S_moto_machine>("S_moto_machine");
        seat = h.as<S_moto>("S_moto");
        ASSERT_NE(machine, nullptr);
        ASSERT_NE(seat, nullptr);
    }
    // Hands a character standing at the machine straight to its drop check, which passes it on to
    // the seat, not to the machine itself. The parent is checked with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    common::RoleNode* mount() {
        common::RoleNode* role = roleAt(*machine, {200, 10});
        machine->staticJudgeNode(*role);
        EXPECT_EQ(role->getParent(), seat);
        return role;
    }
    static bool visible(const common::RoleNode& role, int part) { return role.partOf(part)->isVisible(); }
    // Counts every entry of that name logged so far, so a second race in the same test would show
    // as 2.
    static int analytics(const char* name) {
        int n = 0;
        for (const auto& e : zk::Analytics::instance().entries()) n += e.name == name;
        return n;
    }
    // Plays the race out: three stones, each once the lock is over.
    void loseRace() {
        // Stones only matter once the race is under way, so the start delay is waited out with 0.1
        // s to spare.
        h.wait(korvel_mall::gamingshop::moto::Screen::kRaceDelay + 0.1);
        for (int i = 0; i < 3; ++i) {
            auto stone = std::make_shared<korvel_mall::gamingshop::moto::Screen::Obstacle>();
            machine->_screen->stoneEvent(*stone);
            // Waits a little longer than the lock, since a stone sent during it would not bring
            // the race closer to its end.
            h.wait(korvel_mall::gamingshop::moto::Screen::kStoneLockTime + 0.05);
        }
        h.wait(5);
    }
    S_moto_machine* machine = nullptr;
    S_moto* seat = nullptr;
};

TEST_F(RacingMachineTest, ACharacterMountsWithItsHelmetAndRacesAtOnce) {
    // Taken before mounting, so the check is for one more playing machine, whatever the count was.
    const int before = main()->_playingMachineNum;
    common::RoleNode* role = mount();
    EXPECT_EQ(machine->_status, 1);
    EXPECT_EQ(machine->_motoRole.lock().get(), role);
    EXPECT_EQ(main()->_playingMachineNum, before + 1);
    EXPECT_TRUE(machine->_isRunning);
    EXPECT_TRUE(role->_ignoreTouch);
    EXPECT_TRUE(role->_emojiLocked);
    EXPECT_DOUBLE_EQ(seat->_helmet->getScaleX(), 1);
    EXPECT_DOUBLE_EQ(seat->_helmet->getPositionY(), S_moto::kHelmetOnY);
    EXPECT_FALSE(visible(*role, common::RoleNode::kHeadPart));
    EXPECT_FALSE(role->_backHead->isVisible());
    EXPECT_TRUE(visible(*role, common::RoleNode::kLeftHandPart));
    // The hands are still visible right after mounting and vanish a moment later, unlike the head,
    // which the helmet replaces at once.
    h.wait(0.25);
    EXPECT_FALSE(visible(*role, common::RoleNode::kLeftHandPart));
    EXPECT_FALSE(visible(*role, common::RoleNode::kRightHandPart));
    EXPECT_FALSE(machine->_screen_glass->isVisible());
    EXPECT_EQ(analytics(S_moto_machine::kRaceStartEvent), 1);
    // A tap during the race does nothing.
    EXPECT_FALSE(machine->clickSlotCoin());

    // The race ends: the rider can be lifted and dismounts whole.
    loseRace();
    EXPECT_FALSE(machine->_isRunning);
    EXPECT_EQ(machine->_isPlaying, S_moto_machine::Play::Free);
    EXPECT_EQ(analytics(S_moto_machine::kRaceEndEvent), 1);
    EXPECT_FALSE(role->_ignoreTouch);
    EXPECT_TRUE(machine->_screen_glass->isVisible());
    // Lifting the rider off must undo everything mounting did: the status, the link to the rider,
    // the helmet's size and place, and the hidden head and hands.
    h.root()->carry(*role, -1, h.centreOf(*role));
    EXPECT_EQ(machine->_status, 0);
    EXPECT_TRUE(machine->_motoRole.expired());
    EXPECT_DOUBLE_EQ(seat->_helmet->getScaleX(), S_moto::kHelmetRestScale);
    EXPECT_EQ(seat->_helmet->getPosition(), seat->_initPos);
    for (int part : {common::RoleNode::kHeadPart, common::RoleNode::kLeftHandPart, common::RoleNode::kRightHandPart})
        EXPECT_TRUE(visible(*role, part)) << "part " << part;
    EXPECT_TRUE(role->_backHead->isVisible());
}

TEST_F(RacingMachineTest, ARoleMountingDuringACoinRaceIsLockedOnWithoutASecondRace) {
    ASSERT_TRUE(machine->clickSlotCoin());
    EXPECT_FALSE(machine->clickSlotCoin());
    // clickSlotCoin accepts the coin at once, but the race only runs when the coin has dropped. A
    // second coin is refused in the meantime.
    h.wait(S_moto_machine::kCoinDropTime + 0.1);
    ASSERT_TRUE(machine->_isRunning);
    EXPECT_EQ(analytics(S_moto_machine::kRaceStartEvent), 1);
    // Read once the coin race is running, so the increase below comes from the rider alone.
    const int before = main()->_playingMachineNum;
    common::RoleNode* role = mount();
    EXPECT_TRUE(role->_ignoreTouch);
    EXPECT_EQ(main()->_playingMachineNum, before + 1);
    // Still 1: the rider joined the race in progress, and no new start was logged.
    EXPECT_EQ(analytics(S_moto_machine::kRaceStartEvent), 1);
}

// Lanes run from 1 to 3 and each row starts in lane 2. A step needs more than 50 px sideways,
// measured from the last step: 51, 102 and 153 make three steps, while a single jump of 160 makes
// one.
TEST_F(RacingMachineTest, SteeringMovesOneLanePerStepWithItsSoundsAndTilt) {
    using Play = S_moto_machine::Play;
    struct Case {
        const char* what;
        bool racing;
        std::vector<engine::Vec2> moves;  // offsets from the touch's start
        int lane;
        // A sound missing from this map is expected not to play at all.
        std::map<std::string, int> sounds;
        bool tap;
    };
    // The high moves end 60 above the steering limit. There a drag scrolls when no race is on, but
    // still steers during one.
    const double low = 100, high = S_moto_machine::kSteerTop + 60;
    const Case cases[] = {
        {"6 px sideways is a drag", false, {{6, 0}}, 2, {}, false},
        {"50 px is no step yet", true, {{50, 0}}, 2, {}, false},
        {"51 px right is one step", true, {{51, 0}}, 3, {{S_moto_machine::kRightSound, 1}}, false},
        {"51 px left is one step", true, {{-51, 0}}, 1, {{S_moto_machine::kLeftSound, 1}}, false},
        {"a long drag steps per 50 px", true, {{51, 0}, {102, 0}, {153, 0}}, 3, {{S_moto_machine::kRightSound, 3}}, false},
        {"the left lane holds", true, {{-51, 0}, {-102, 0}}, 1, {{S_moto_machine::kLeftSound, 2}}, false},
        {"one big move is one step", true, {{160, 0}}, 3, {{S_moto_machine::kRightSound, 1}}, false},
        {"without a race, low moves turn the bike", false, {{60, 0}}, 3, {{S_moto_machine::kIdleTurnSound, 1}}, false},
        {"without a race, high moves scroll", false, {{60, high - low}}, 2, {}, false},
        {"during a race, high moves steer", true, {{60, high - low}}, 3, {{S_moto_machine::kRightSound, 1}}, false},
        // Last: the tap drops a coin that starts a race.
        {"5 px sideways, far up and down, is a tap", false, {{5, 150}, {-5, -60}}, 2, {}, true},
    };
    for (const Case& c : cases) {
        machine->_playerPosIndex = 2;
        machine->_isRunning = c.racing;
        // Set together with _isRunning, so that each row starts either in a race or with a free
        // machine, whatever the row before did.
        machine->_isPlaying = c.racing ? Play::Playing : Play::Free;
        zk::sound().reset();
        const engine::Vec2 start{600, low};
        machine->onTouchBegan2(start.x, start.y, {});
        for (const engine::Vec2& m : c.moves) machine->onTouchMoved2(start.x + m.x, start.y + m.y, {});
        // Read before the finger lifts, because a tap only takes effect at the end of the touch.
        // Rows in a race start out busy and so never count as tapped.
        const bool wasFree = machine->_isPlaying == Play::Free;
        // The touch ends where the last move was, so every row needs at least one move: back() on
        // an empty vector is undefined.
        machine->onTouchEnded2(start.x + c.moves.back().x, start.y + c.moves.back().y, {});
        EXPECT_EQ(machine->_playerPosIndex, c.lane) << c.what;
        for (const char* s : {S_moto_machine::kLeftSound, S_moto_machine::kRightSound, S_moto_machine::kIdleTurnSound}) {
            auto it = c.sounds.find(s);
            EXPECT_EQ(plays(s), it == c.sounds.end() ? 0 : it->second) << c.what << ": " << s;
        }
        const bool tapped = wasFree && machine->_isPlaying != Play::Free;
        EXPECT_EQ(tapped, c.tap) << c.what;
        // Each row that sounds also tilts the seat, even the one that stays in lane 1 because it
        // is already at the edge.
        if (!c.sounds.empty()) {
            h.frames(3);
            EXPECT_NE(seat->getRotation(), 0) << c.what;
        }
        // By now the tilt has swung back to exactly 0, so the next row starts upright.
        h.wait(0.6);
        EXPECT_DOUBLE_EQ(seat->getRotation(), 0) << c.what;
        machine->_isRunning = false;
        machine->_isPlaying = Play::Free;
        machine->stopAllActions();
    }
}

TEST_F(RacingMachineTest, WithoutItsSeatTheMachineSteersWithoutATilt) {
    // After this the seat pointer is no longer used. The machine has to cope with the missing seat
    // both when steering and when a character is dropped on it.
    seat->removeFromParent();
    h.frames(1);
    machine->_isRunning = true;
    machine->onTouchBegan2(600, 100, {});
    machine->onTouchMoved2(660, 100, {});
    EXPECT_EQ(machine->_playerPosIndex, 3);
    // Adds up both right-turn sounds, because this test only asks for exactly one step, not for
    // which of the two is heard.
    EXPECT_EQ(plays(S_moto_machine::kIdleTurnSound) + plays(S_moto_machine::kRightSound), 1);
    // Nobody can mount it either.
    common::RoleNode* role = roleAt(*machine, {200, 10});
    machine->staticJudgeNode(*role);
    EXPECT_EQ(role->getParent(), h.root());
}

TEST_F(RacingMachineTest, ARiderComesBackMountedWithoutARaceAndCanBeLifted) {
    common::RoleNode* role = mount();
    // The character is built anew on the next visit, so its name, copied here, is what identifies
    // it later.
    const std::string name = role->_name;
    h.wait(0.5);
    h.leave();
    // Leaving in the middle of a race ends it, and the end is logged.
    EXPECT_EQ(analytics(S_moto_machine::kRaceEndEvent), 1);
    common::RecordPtr saved;
    for (const auto& r : common::SavedLayouts::instance().roles())
        if (r && common::Params::text(r->params, "name") == name) saved = r;
    ASSERT_NE(saved, nullptr);
    // Saved as shown although the head is hidden under the helmet at this moment. Otherwise the
    // riding look would be stored as the character's own.
    EXPECT_EQ(common::Params::boolean(saved->params, "hairIsShow"), true);

    h.enter("gamingshop");
    machine = h.as<S_moto_machine>("S_moto_machine");
    seat = h.as<S_moto>("S_moto");
    common::RoleNode* back = nullptr;
    for (const auto& c : seat->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) back = r;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_name, name);
    EXPECT_EQ(machine->_status, 1);
    EXPECT_FALSE(machine->_isRunning);
    EXPECT_FALSE(back->_ignoreTouch);
    EXPECT_DOUBLE_EQ(seat->_helmet->getScaleX(), 1);
    EXPECT_FALSE(visible(*back, common::RoleNode::kHeadPart));
    // The hands are hidden with a delay here too. The wait also shows that no race starts late for
    // a returning rider.
    h.wait(0.3);
    EXPECT_FALSE(visible(*back, common::RoleNode::kLeftHandPart));
    EXPECT_FALSE(machine->_isRunning);

    h.root()->carry(*back, -1, h.centreOf(*back));
    EXPECT_EQ(machine->_status, 0);
    EXPECT_TRUE(visible(*back, common::RoleNode::kHeadPart));
}

TEST_F(RacingMachineTest, TheArrowsChaseSlowlyWhenIdleAndFastWhileRacing) {
    // Stops the chaser that is already running, so that the timing below counts from the call to
    // arrowsAction.
    for (const auto& a : machine->_arrows) a->stopAllActions();
    // Idle: one pass of 2.5 s; the bottom row lights first.
    machine->arrowsAction();
    // Arrows 0 and 3 form the bottom row. After 0.12 s they are lit, while arrow 1 in the next row
    // is still dark.
    h.wait(0.12);
    EXPECT_GT(machine->_arrows[0]->getOpacity(), 200);
    EXPECT_GT(machine->_arrows[3]->getOpacity(), 200);
    EXPECT_EQ(machine->_arrows[1]->getOpacity(), 0);
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(S_moto_machine::kCoinDropTime + 0.05);
    ASSERT_TRUE(machine->_isRunning);
    for (const auto& a : machine->_arrows) a->stopAllActions();
    machine->arrowsAction(S_moto_machine::kRaceArrowsTime);
    // In the faster racing pass arrow 1 is already lit after 0.2 s.
    h.wait(0.2);
    EXPECT_GT(machine->_arrows[1]->getOpacity(), 200);
    // A stone's blink lights all six, then the racing chaser again.
    machine->arrowsBlink();
    h.wait(0.1);
    for (const auto& a : machine->_arrows) EXPECT_GT(a->getOpacity(), 200);
    // Long enough for the blink to finish. A chaser action set again shows that the arrows did not
    // stay in the blink.
    h.wait(0.6);
    ASSERT_NE(machine->_arrowsAct, nullptr);
}

}  // namespace
