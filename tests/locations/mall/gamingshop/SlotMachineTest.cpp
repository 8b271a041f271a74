/*
 * Checks the base class of the coin machines: when a tap or a coin starts one, what it refuses,
 * and what becomes of a dropped item and its saved record. A test subclass counts the calls made
 * once the coin is in, and its game stays in progress until a test sets the state back to free.
 * Taps go through clickSlotCoin and drops through staticJudgeNode, and both lead to the same
 * start. The last test covers the coin item itself.
 */
#include "ArcadeFixture.h"
#include "common/bases/S_slot_machine.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/D_coin.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/TypeRegistry.h"

namespace {

using arcadetest::ArcadeTest;
using Play = common::S_slot_machine::Play;

// A coin machine that counts its starts; its game lasts until the test ends it.
class TestMachine : public common::S_slot_machine {
public:
    std::string TAG() const override { return "TestMachine"; }
    void ctor(const nlohmann::json& params) override {
        common::S_slot_machine::ctor(params);
        _slotPos = {50, 80};
    }
    // Reached after the coin's way in, not at the tap, so started remains 0 for the first part of
    // that time.
    void slotEndEvent() override {
        ++started;
        // The state the start set holds until the coin is in.
        stateAtStart = _isPlaying;
    }
    int started = 0;
    Play stateAtStart = Play::Free;
};

class SlotMachineTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        common::TypeRegistry::instance().add<TestMachine>(korvel_mall::gamingshop::kSceneFolder, "TestMachine");
        h.enter("gamingshop");
        auto rec = common::Record::make("TestMachine", {{"position", {600, 300}}});
        // Building from a record and a registered name takes the same route as a placed machine,
        // so ctor receives real parameters.
        machine = std::dynamic_pointer_cast<TestMachine>(common::ZimoTool::instance().loadUI(rec, h.root()));
        machine->setContentSize({100, 200});
    }
    std::shared_ptr<TestMachine> machine;
};

TEST_F(SlotMachineTest, ATapStartsAFreeMachineOnceTheCoinIsInAndABusyOneRefuses) {
    EXPECT_TRUE(machine->clickSlotCoin());
    EXPECT_EQ(machine->_isPlaying, Play::Playing);
    // A busy machine refuses taps and coins alike; nothing is queued.
    EXPECT_FALSE(machine->clickSlotCoin());
    // Tag 1 marks a coin. It lies exactly on the slot, so the busy state is the reason for the
    // refusal.
    common::DynamicNode* coin = itemAt(*machine, machine->_slotPos, "D_coin", {{"tag", 1}});
    EXPECT_FALSE(machine->slot(*coin));
    EXPECT_EQ(machine->started, 0);
    // The start is expected between 0.3 s and 0.7 s after the tap. The further 2 s show that the
    // refused tap and coin did not start a second game later.
    h.wait(0.3);
    EXPECT_EQ(machine->started, 0);
    h.wait(0.4);
    EXPECT_EQ(machine->started, 1);
    h.wait(2);
    EXPECT_EQ(machine->started, 1);
    // Free again, it starts again.
    machine->_isPlaying = Play::Free;
    EXPECT_TRUE(machine->clickSlotCoin());
    h.wait(1);
    EXPECT_EQ(machine->started, 2);
}

// One coin rule for every coin machine: a coin let go anywhere on the machine goes in,
// here far from the slot.
TEST_F(SlotMachineTest, ACoinDroppedOnTheMachineGoesInLosesItsRecordAndStartsTheMachine) {
    common::DynamicNode* coin = itemAt(*machine, {50 + 61, 80}, "D_coin", {{"tag", 1}});
    common::ZimoTool::instance().saveData(*coin);
    // Kept as a key for the lookup below and not dereferenced, since the record may be gone once
    // the coin is in.
    const common::Record* rec = coin->_myInfo.get();
    std::weak_ptr<engine::Node> weak = coin->weak_from_this();
    // A true result does not mean that the coin was accepted: items that fall to the floor return
    // true as well. The state and the start count tell the two apart.
    EXPECT_TRUE(machine->staticJudgeNode(*coin, false));
    EXPECT_EQ(machine->_isPlaying, Play::Playing);
    EXPECT_EQ(common::ZimoTool::instance().findParentRecord(rec), nullptr);
    h.wait(1);
    EXPECT_EQ(machine->started, 1);
    EXPECT_EQ(machine->stateAtStart, Play::Playing);
    // Either outcome counts as gone: the node is released, or something still holds it but it is
    // out of the scene.
    EXPECT_TRUE(weak.expired() || !weak.lock()->getParent());
}

TEST_F(SlotMachineTest, WhatIsNotACoinForTheSlotFallsInFrontOfTheMachine) {
    struct Case {
        const char* type;
        nlohmann::json params;
        engine::Vec2 at;
        const char* what;
    };
    // The banknote has the same type as a coin and differs by its tag of 2, so the first case
    // shows that the type alone is not enough.
    const Case cases[] = {
        {"D_coin", {{"tag", 2}, {"value", 10}}, {50, 80}, "a banknote at the slot"},
        {"D_toy", nlohmann::json::object(), {50, 80}, "another item at the slot"},
    };
    common::TypeRegistry::instance().add<common::GenericItem>(korvel_mall::gamingshop::kSceneFolder, "D_toy");
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*machine, c.at, c.type, c.params);
        common::ZimoTool::instance().saveData(*item);
        EXPECT_TRUE(machine->staticJudgeNode(*item, false)) << c.what;
        // Gives the item time to land; after that it must belong to the root and still have its
        // record, or it would be lost on the next visit.
        h.wait(1.5);
        EXPECT_EQ(machine->_isPlaying, Play::Free) << c.what;
        EXPECT_EQ(item->getParent(), h.root()) << c.what;
        EXPECT_NE(common::ZimoTool::instance().findParentRecord(item->_myInfo.get()), nullptr) << c.what;
    }
    EXPECT_EQ(machine->started, 0);
}

TEST_F(SlotMachineTest, ACoinRefusedByABusyMachineFallsToTheFloorKeepingItsRecord) {
    // Set by hand to cover the other busy state; the tap test covers Playing.
    machine->_isPlaying = Play::CoinGoingIn;
    common::DynamicNode* coin = itemAt(*machine, machine->_slotPos, "D_coin", {{"tag", 1}});
    common::ZimoTool::instance().saveData(*coin);
    EXPECT_TRUE(machine->staticJudgeNode(*coin, false));
    h.wait(1.5);
    EXPECT_EQ(coin->getParent(), h.root());
    EXPECT_NE(common::ZimoTool::instance().findParentRecord(coin->_myInfo.get()), nullptr);
    EXPECT_EQ(machine->started, 0);
}

TEST_F(SlotMachineTest, AMachineGoneBeforeItsCoinIsInNeverStarts) {
    EXPECT_TRUE(machine->clickSlotCoin());
    std::weak_ptr<TestMachine> weak = machine;
    machine->removeFromParent();
    // Drops the test's own reference as well. If the pending start held a strong one, the machine
    // would live on and weak would not expire.
    machine.reset();
    h.wait(1);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(SlotMachineTest, TheCoinItemReadsItsTagValueAndPicture) {
    struct Case {
        nlohmann::json params;
        int tag;
        double value;
        const char* picture;
    };
    // Without parameters the item is a coin of value 0. Tag 2 selects the banknote picture, and an
    // explicit imgName takes precedence over the picture chosen by tag.
    const Case cases[] = {
        {nlohmann::json::object(), 1, 0, common::D_coin::kCoinPicture},
        {{{"tag", 2}, {"value", 10}}, 2, 10, common::D_coin::kBanknotePicture},
        {{{"tag", 1}, {"imgName", "common/money/coin1.png"}}, 1, 0, "common/money/coin1.png"},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*h.root(), {100, 100}, "D_coin", c.params);
        EXPECT_EQ(item->_categoryName, "d_coin");
        EXPECT_EQ(item->_tag, c.tag);
        EXPECT_EQ(item->_value, c.value);
        EXPECT_EQ(item->getPictureName(), c.picture);
    }
}

}  // namespace
