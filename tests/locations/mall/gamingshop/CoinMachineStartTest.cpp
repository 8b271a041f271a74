#include <functional>

#include "ArcadeFixture.h"
#include "common/bases/S_slot_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_basketball_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_mole_attack_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_prizewheel.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_baseScore_machine;

class CoinMachineStartTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
    }
};

// Every start asked of a busy machine is refused, by tap and by coin, and nothing is
// queued: the machine is free at the end of its work and took exactly one start.
TEST_F(CoinMachineStartTest, EveryStartIsRefusedWhileTheMachineIsBusy) {
    struct Case {
        const char* type;
        // The moments after the first start at which the machine is still busy.
        std::vector<double> busyAt;
        double freeBy;
    };
    const Case cases[] = {
        // coin going in, game, settlement (50 s game + 2.26 s show)
        {"S_basketball_machine", {0.2, 10, 51.5}, 53.5},
        // coin going in, game, settlement (at most 59 s + 2.26 s)
        {"S_mole_attack_machine", {0.2, 10}, 63},
        // coin going in, spinning, stopping
        {"S_prizewheel", {0.2, 2, 4.8}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* machine = h.as<common::S_slot_machine>(c.type);
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(machine->clickSlotCoin());
        double now = 0;
        for (double t : c.busyAt) {
            h.wait(t - now);
            now = t;
            EXPECT_FALSE(machine->clickSlotCoin()) << "tap at " << t;
            common::DynamicNode* coin = itemAt(*machine, machine->_slotPos, "D_coin", {{"tag", 1}});
            EXPECT_FALSE(machine->slot(*coin)) << "coin at " << t;
            coin->removeFromParent(true);
        }
        h.wait(c.freeBy - now);
        EXPECT_EQ(machine->_isPlaying, common::S_slot_machine::Play::Free);
        if (auto* score = dynamic_cast<S_baseScore_machine*>(machine)) {
            EXPECT_FALSE(score->_isSettlement);
        }
    }
    // The mole machine's settlement: refused until its show has ended.
    auto* mole = h.as<korvel_mall::gamingshop::S_mole_attack_machine>("S_mole_attack_machine");
    ASSERT_TRUE(mole->clickSlotCoin());
    h.wait(2);
    mole->_progress->stopAllActions();
    mole->gameOver();
    h.wait(1);
    EXPECT_FALSE(mole->clickSlotCoin());
    h.wait(1.5);
    EXPECT_TRUE(mole->clickSlotCoin());
}

}  // namespace
