/*
 * Checks the shared base of the arcade's score machines: the two-digit display, the step-by-step
 * count, the timer bar and the settlement that ends a game. A small subclass supplies the score
 * digits and the bar, and is registered so that the scene's loader can build it from a record. The
 * tests start it with a tap, wait until the coin is in and the display has appeared, then call the
 * scoring or timer methods directly and compare what is shown with the stored score.
 */
#include "ArcadeFixture.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mall/app/gamingshop/node/S_baseScore_machine.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_baseScore_machine;
using Play = common::S_slot_machine::Play;

// A score machine whose game is started by the test.
class ScoreTestMachine : public S_baseScore_machine {
public:
    std::string TAG() const override { return "ScoreTestMachine"; }
    // Both displays are created here because the tests read _digitSorce, _decadeSorce and
    // _progress directly.
    void loadOther() override {
        loadScore({60, 100}, {40, 100}, {255, 200, 0});
        loadProgress("gamingshop/static/score/bar.png", {50, 150});
    }
};

class ScoreMachineTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        // Has to come before loadUI, which finds the class by this name; the cast below would
        // otherwise yield null and stop the test.
        common::TypeRegistry::instance().add<ScoreTestMachine>(korvel_mall::gamingshop::kSceneFolder,
                                                               "ScoreTestMachine");
        h.enter("gamingshop");
        auto rec = common::Record::make("ScoreTestMachine", {{"position", {600, 300}}});
        machine = std::dynamic_pointer_cast<ScoreTestMachine>(common::ZimoTool::instance().loadUI(rec, h.root()));
        ASSERT_NE(machine, nullptr);
    }
    std::string shown() const {
        return std::to_string(machine->_decadeSorce->getValue()) + std::to_string(machine->_digitSorce->getValue());
    }
    std::shared_ptr<ScoreTestMachine> machine;
};

TEST_F(ScoreMachineTest, TheScoreBlinksInAsDoubleZeroAndCountsUpStepByStep) {
    EXPECT_EQ(machine->_digitSorce->getOpacity(), 0);
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(0.6);
    EXPECT_EQ(machine->_isPlaying, Play::Playing);
    h.wait(1.2);
    EXPECT_EQ(shown(), "00");
    EXPECT_EQ(machine->_digitSorce->getOpacity(), 255);

    // Clears the sounds made by the coin and the start, so the counts below belong to the scoring
    // alone.
    zk::sound().reset();
    machine->addSorce(1, S_baseScore_machine::kStepTime);
    h.frames(1);
    // The step for 0 shows nothing; the one for 1 plays the score sound.
    EXPECT_EQ(plays(S_baseScore_machine::kScoreSound), 0);
    h.wait(0.1);
    EXPECT_EQ(plays(S_baseScore_machine::kScoreSound), 1);
    EXPECT_EQ(shown(), "01");
    machine->addSorce(10, S_baseScore_machine::kStepTime);
    h.wait(0.5);
    // Steps for 1 to 11, 0.08 s apart: by 0.5 s the one for 7 has run.
    EXPECT_EQ(shown(), "07");
    h.wait(0.5);
    EXPECT_EQ(shown(), "11");
    // One sound from the first call plus eleven from the second, whose steps begin at the old
    // score: 1 is shown again before 2 to 11.
    EXPECT_EQ(plays(S_baseScore_machine::kScoreSound), 12);
}

TEST_F(ScoreMachineTest, AboveNinetyNineTheScoreCountsOnButTheDisplayStays) {
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(2);
    machine->_sorce = 98;
    zk::sound().reset();
    // Runs steps for 98, 99, 100 and 101. The first two sound and reach the display, which gives
    // two sounds and a final 99, while the stored score goes on to 101.
    machine->addSorce(3, 0.01);
    h.wait(0.2);
    EXPECT_EQ(machine->_sorce, 101);
    EXPECT_EQ(shown(), "99");
    EXPECT_EQ(plays(S_baseScore_machine::kScoreSound), 2);
    // A step that falls after the game is over shows nothing.
    machine->_isPlaying = Play::Free;
    machine->_sorce = 10;
    machine->addSorce(1, 0.01);
    h.wait(0.2);
    EXPECT_EQ(shown(), "99");
}

TEST_F(ScoreMachineTest, TheSettlementShowFreesTheMachine2point26SecondsAfterItBegan) {
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(2);
    machine->scoreReset();
    EXPECT_TRUE(machine->_isSettlement);
    // Busy all through the show: taps and coins are refused.
    h.wait(2.2);
    // Checked at 2.2 s and again at 2.3 s, on either side of the moment the machine becomes free.
    EXPECT_FALSE(machine->clickSlotCoin());
    EXPECT_TRUE(machine->_isSettlement);
    h.wait(0.1);
    EXPECT_FALSE(machine->_isSettlement);
    EXPECT_EQ(machine->_isPlaying, Play::Free);
    EXPECT_EQ(machine->_digitSorce->getOpacity(), 0);
}

TEST_F(ScoreMachineTest, TheTimerBarRunsDownOverTheGameTimeAndEndsTheGame) {
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(1);
    machine->startTimer(10);
    // The bar starts to fall 0.5 s after the call, so half of the 10 s is gone at 5.5 s. The later
    // wait reaches 10.6 s, just past the end.
    h.wait(0.5 + 5);
    EXPECT_NEAR(machine->_progress->getPercentage(), 50, 1);
    zk::sound().reset();
    h.wait(5.1);
    EXPECT_EQ(plays(S_baseScore_machine::kOverSound), 1);
    EXPECT_TRUE(machine->_isSettlement);
}

}  // namespace
