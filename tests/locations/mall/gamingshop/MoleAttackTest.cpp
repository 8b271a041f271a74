/*
 * Plays the mole machine inside an entered arcade scene, partly by screen taps and partly by
 * calling its methods and setting its fields directly. Most tests pay with clickSlotCoin, wait
 * about 0.7 s until the game runs, then set the stay time and call loadMole so that the timing is
 * known. loadMole and holeAt count holes from 1, while _holeInfo counts from 0, so hole 3 is
 * _holeInfo[2]. Tests that tap need the machine on screen, which is why it is scrolled to the
 * middle after entering.
 */
#include "ArcadeFixture.h"
#include "common/bases/S_slot_machine.h"
#include "common/layers/WorldRoot.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mall/app/gamingshop/node/S_mole_attack_machine.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_mole_attack_machine;
using Play = common::S_slot_machine::Play;

// A neon sign that counts the touches it is given.
class CountingSign : public common::StaticNode {
public:
    std::string TAG() const override { return "CountingSign"; }
    bool onTouchBegan2(double, double, const engine::TouchEvent&) override {
        ++began;
        return false;
    }
    void onTouchMoved2(double, double, const engine::TouchEvent&) override { ++moved; }
    void onTouchEnded2(double, double, const engine::TouchEvent&) override { ++ended; }
    int began = 0, moved = 0, ended = 0;
};

class MoleAttackTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        // loadUI builds nodes by type name, so both names have to be known for this scene folder
        // before a test hands it a record.
        common::TypeRegistry::instance().add<CountingSign>(korvel_mall::gamingshop::kSceneFolder, "CountingSign");
        common::TypeRegistry::instance().add<common::S_slot_machine>(korvel_mall::gamingshop::kSceneFolder,
                                                                     "SweetStandIn");
        h.enter("gamingshop");
        machine = h.as<S_mole_attack_machine>("S_mole_attack_machine");
        ASSERT_NE(machine, nullptr);
        // Scrolls by the distance that brings the machine's centre to x 640: a centre at 900 gives
        // a scroll of -260.
        h.root()->scrollBy(640 - h.centreOf(*machine).x);
        h.frames(1);
    }
    engine::Vec2 screenOf(const engine::Vec2& p) const { return machine->convertToWorldSpace(p); }
    // Counts the occupied holes. A hole stays occupied while its mole rises, stands and sinks, and
    // is null again afterwards.
    int molesUp() const {
        int n = 0;
        for (const auto& m : machine->_holeInfo) n += m != nullptr;
        return n;
    }
    S_mole_attack_machine* machine = nullptr;
};

TEST_F(MoleAttackTest, ItRegistersWhenItsEntryHasFinished) {
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_moleAttackMachine.lock().get(), machine);
    EXPECT_EQ(main()->_ohterGuideNode[1].lock().get(), machine);
}

TEST_F(MoleAttackTest, EachStageSetsItsIntervalStayAndGameTime) {
    struct Case {
        int stage;
        double interval;
        double shortest, longest;
    };
    for (const Case c : {Case{1, 2, 50, 59}, Case{2, 1.5, 40, 49}, Case{3, 1, 30, 39}}) {
        SCOPED_TRACE(c.stage);
        machine->_stage = c.stage;
        // One number per stage serves twice: stage 2 gives a spawn interval of 1.5 s and a stay of
        // 1.5 s.
        machine->initLevel();
        EXPECT_EQ(machine->_curInterval, c.interval);
        EXPECT_EQ(machine->_curStayTime, c.interval);
    }
    // Seeded games: the game ends within its stage's time, the stay time stays.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // The seed makes each run repeatable. The stage it leads to is not assumed but read back
        // below.
        engine::Random::instance().seed(seed);
        ASSERT_TRUE(machine->clickSlotCoin());
        h.wait(0.7);
        ASSERT_EQ(machine->_isPlaying, Play::Playing);
        const int stage = machine->_stage;
        ASSERT_GE(stage, 1);
        ASSERT_LE(stage, 3);
        const double stay = machine->_curStayTime;
        // Gives 50, 40 and 30 s for stages 1, 2 and 3, the shortest game each stage may draw.
        const double shortest = 60 - 10.0 * stage;
        // For stage 2 this waits 40.3 s, which together with the 0.7 s above is still before the
        // earliest end. The next 10 s go past the longest game, 49 s.
        h.wait(0.5 + shortest - 0.2);
        EXPECT_FALSE(machine->_isSettlement);
        h.wait(10);
        // The settlement may already be over by now, so a free machine counts as ended too.
        EXPECT_TRUE(machine->_isSettlement || machine->_isPlaying == Play::Free);
        EXPECT_EQ(machine->_curStayTime, stay);
        h.wait(3);
        EXPECT_EQ(machine->_isPlaying, Play::Free);
    }
}

TEST_F(MoleAttackTest, TheSpawnIntervalShrinksByTwoHundredthsAndStopsAt032) {
    // The hits are (start - 0.32) / 0.02: from 2.0 that is 1.68 / 0.02 = 84, from 1.5 it is 59 and
    // from 1.0 it is 34. One hit fewer leaves 0.34.
    for (const auto& [start, hits] : {std::pair{2.0, 84}, std::pair{1.5, 59}, std::pair{1.0, 34}}) {
        SCOPED_TRACE(start);
        machine->_curInterval = start;
        for (int i = 0; i < hits - 1; ++i) machine->levelUp();
        EXPECT_NEAR(machine->_curInterval, 0.34, 1e-9);
        machine->levelUp();
        EXPECT_NEAR(machine->_curInterval, 0.32, 1e-9);
        // Without the lower limit, 50 more hits would take the interval down by another 1.0, below
        // zero.
        for (int i = 0; i < 50; ++i) machine->levelUp();
        EXPECT_NEAR(machine->_curInterval, 0.32, 1e-9);
    }
}

TEST_F(MoleAttackTest, AMoleCanBeHitFromTheEndOfItsRiseUntilItHasSunkHalfWay) {
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(0.6);
    // Has to be set before the mole is loaded, since the checks below are timed for a stay of 1 s.
    // They fall at 0.15, 0.25, 1.15, 1.3 and 1.5 s after loading, and the mole can be hit from 0.2
    // to 1.25 s.
    machine->_curStayTime = 1;
    machine->loadMole(3);
    auto mole = machine->_holeInfo[2];
    ASSERT_NE(mole, nullptr);
    h.wait(0.15);
    EXPECT_FALSE(mole->_canAttack);  // still rising (0.2 s)
    h.wait(0.1);
    EXPECT_TRUE(mole->_canAttack);
    h.wait(0.9);
    EXPECT_TRUE(mole->_canAttack);   // up for its stay (to 1.2 s), then 0.05 s sinking half way
    h.wait(0.15);
    EXPECT_FALSE(mole->_canAttack);
    h.wait(0.2);
    EXPECT_EQ(machine->_holeInfo[2], nullptr);
    EXPECT_EQ(mole->getParent(), nullptr);
}

// The point {100, 170} lies in both hole 1 and the lower hole 4, and holeAt answers 1. A point in
// no hole gives 0.
TEST_F(MoleAttackTest, ATapInTheOverlapOfTwoHolesDecidesForTheUpperHoleOnly) {
    EXPECT_EQ(machine->holeAt({100, 170}), 1);
    EXPECT_EQ(machine->holeAt({220, 175}), 2);
    EXPECT_EQ(machine->holeAt({100, 120}), 4);
    EXPECT_EQ(machine->holeAt({20, 20}), 0);

    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(0.7);
    // A long stay keeps the mole up through both taps, so a miss cannot be confused with a mole
    // that sank by itself.
    machine->_curStayTime = 10;
    machine->loadMole(4);
    h.wait(0.4);
    ASSERT_TRUE(machine->_holeInfo[3]->_canAttack);
    // Hole 1 is empty: the tap in the overlap hits nothing.
    h.tap(screenOf({100, 170}));
    h.wait(0.2);
    EXPECT_EQ(machine->_sorce, 0);
    ASSERT_NE(machine->_holeInfo[3], nullptr);
    EXPECT_TRUE(machine->_holeInfo[3]->_canAttack);
    // Below the overlap the lower mole is hit.
    h.tap(screenOf({100, 120}));
    h.wait(0.6);
    EXPECT_EQ(machine->_sorce, 1);
    EXPECT_EQ(machine->_holeInfo[3], nullptr);
}

TEST_F(MoleAttackTest, NoMoleComesUpDuringTheSettlementAndTheOldChainEnds) {
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(0.7);
    h.wait(6);
    // The progress actions are stopped first, so that the direct call to gameOver is what ends
    // this game.
    machine->_progress->stopAllActions();
    machine->gameOver();
    h.frames(10);
    EXPECT_EQ(molesUp(), 0);
    int most = 0;
    // Looks at every frame for 3 s, longer than the longest spawn interval of 2 s, so a mole that
    // came up and sank again would still be noticed.
    for (int f = 0; f < 60 * 3; ++f) {
        h.frames(1);
        most = std::max(most, molesUp());
    }
    EXPECT_EQ(most, 0);
    EXPECT_EQ(machine->_isPlaying, Play::Free);
    // A new game has one chain: never two moles at once in the first spawn steps.
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(0.7);
    // With this stay a mole is gone after about 0.35 s: 0.2 rising, 0.05 up, 0.1 sinking. Spawns
    // are at least about 1 s apart at first, so two moles at once would mean two chains.
    machine->_curStayTime = 0.05;
    h.wait(machine->_curInterval * 3);
    EXPECT_LE(molesUp(), 1);
}

TEST_F(MoleAttackTest, MolesPopUpSilentlyWhileTheSweetMachineIsBusy) {
    auto rec = common::Record::make("SweetStandIn", {{"position", {3000, 60}}});
    auto sweet = std::dynamic_pointer_cast<common::S_slot_machine>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(sweet, nullptr);
    main()->_sweetMachine = sweet;
    ASSERT_TRUE(machine->clickSlotCoin());
    h.wait(0.7);
    sweet->_isPlaying = Play::Playing;
    // Forgets the sounds made since the game began, so the counts below start from zero.
    zk::sound().reset();
    machine->loadMole(1);
    EXPECT_EQ(plays(S_mole_attack_machine::kPopSound), 0);
    sweet->_isPlaying = Play::Free;
    // Takes another hole because the first mole is still in hole 1. The total of 1 shows that only
    // this second mole made a sound.
    machine->loadMole(2);
    EXPECT_EQ(plays(S_mole_attack_machine::kPopSound), 1);
}

TEST_F(MoleAttackTest, AnIdleTouchOnAClearPixelReachesTheSignOnce) {
    auto rec = common::Record::make("CountingSign", {{"position", {0, 0}}, {"z", -9500}});
    auto sign = std::dynamic_pointer_cast<CountingSign>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(sign, nullptr);
    sign->setContentSize({4000, 2000});
    main()->_lightBoard2 = sign;
    // Without a picture the machine is clear everywhere.
    const engine::Size size = machine->getContentSize();
    machine->setSpriteFrame(nullptr);
    machine->setContentSize(size);
    const engine::Vec2 at = screenOf({40, 300});
    h.down(at);
    h.move(at + engine::Vec2{5, 0});
    h.up(at + engine::Vec2{5, 0});
    EXPECT_EQ(sign->began, 1);
    EXPECT_EQ(sign->moved, 1);
    EXPECT_EQ(sign->ended, 1);
    EXPECT_EQ(machine->_isPlaying, Play::Free);
}

TEST_F(MoleAttackTest, OnlyLowItemsWithoutChildrenStayInTheDrawer) {
    // A banknote: a coin let go on the machine goes into its slot.
    common::DynamicNode* low = itemAt(*machine, {200, 40}, "D_coin", {{"tag", 2}, {"value", 10}}, {30, 30});
    common::ZimoTool::instance().dropNode(*low);
    h.wait(1);
    EXPECT_EQ(low->getParent(), machine);
    const engine::Vec2 bottom = machine->referencePoint(*low);
    EXPECT_GE(bottom.y, 10 - 1e-6);
    EXPECT_LE(bottom.y, 22 + 1e-6);
    EXPECT_TRUE(low->_ignoreDetect);
    // Touching the item lifts the mark that kept it from taking drops while it lay in the drawer.
    machine->nodeTouchBegan(*low);
    EXPECT_FALSE(low->_ignoreDetect);

    // It is still there on the next visit, and again takes no drops.
    h.leave();
    h.enter("gamingshop");
    // Entering builds the scene anew, so the machine must be fetched again and the old item
    // pointer must not be used any more.
    machine = h.as<S_mole_attack_machine>("S_mole_attack_machine");
    int inDrawer = 0;
    for (const auto& child : machine->getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(child.get()); item && item->isItem()) {
            ++inDrawer;
            EXPECT_TRUE(item->_ignoreDetect);
        }
    EXPECT_EQ(inDrawer, 1);
    h.root()->scrollBy(640 - h.centreOf(*machine).x);
    h.frames(1);

    // Same place, type and value as the first item. Only the height differs, 100 instead of 30, so
    // it is the height that keeps this one out.
    common::DynamicNode* tall = itemAt(*machine, {200, 40}, "D_coin", {{"tag", 2}, {"value", 10}}, {30, 100});
    common::ZimoTool::instance().dropNode(*tall);
    h.wait(1);
    EXPECT_NE(tall->getParent(), machine);
    common::RoleNode* role = roleAt(*machine, {200, 40});
    common::ZimoTool::instance().dropNode(*role);
    h.wait(1);
    EXPECT_NE(role->getParent(), machine);
}

}  // namespace
