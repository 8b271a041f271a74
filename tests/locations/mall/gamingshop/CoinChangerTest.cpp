/*
 * Drops notes, coins and a character on the shop's coin changer and checks what lands in its tray,
 * what falls to the floor and what stays in the saved data. The fixture enters the shop, finds the
 * changer and scrolls it towards the middle of the screen. The cases then call the changer's drop
 * handler, ZimoTool or createCoin, and let the clock run with h.wait until the payout is over.
 * Node tree and saved records are checked side by side, because a paid note or a coin over the cap
 * has to leave both.
 */
#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/D_coin.h"
#include "locations/korvel_mall/app/gamingshop/node/S_coinchanger.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_coinchanger;

class CoinChangerTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        changer = h.as<S_coinchanger>("S_coinchanger");
        ASSERT_NE(changer, nullptr);
        // scrollBy takes a shift, not a target: a changer centred at x 900 asks for 640 - 900 =
        // -260.
        h.root()->scrollBy(640 - h.centreOf(*changer).x);
        h.frames(1);
    }
    // Coins (tag 1) lying in the changer's tray.
    int trayCoins() const {
        // Only direct children are counted, so a coin carried to the floor is no longer in the
        // tray. The tag test leaves out notes, which are D_coin objects as well.
        int n = 0;
        for (const auto& child : changer->getChildren())
            if (auto* c = dynamic_cast<common::D_coin*>(child.get()); c && c->_tag == common::D_coin::kCoin) ++n;
        return n;
    }
    common::DynamicNode* note(nlohmann::json params = {{"tag", 2}}) {
        common::DynamicNode* n = itemAt(*changer, {65, 120}, "D_coin", params, {70, 36});
        // The note is filed before the drop, so a null from findParentRecord afterwards tells of a
        // removal and not of a note that was never saved.
        common::ZimoTool::instance().saveData(*n);
        return n;
    }
    S_coinchanger* changer = nullptr;
};

TEST_F(CoinChangerTest, ANotePaysOneCoinForEveryFiveOfItsValue) {
    struct Case {
        const char* name;
        std::optional<double> value;
        int least, most;
    };
    // The count is the value divided by five and rounded down: 14 pays 2 and 4 pays nothing. A
    // note without a value has no fixed count, so a range of 2 to 4 is allowed.
    const Case cases[] = {{"5", 5, 1, 1}, {"10", 10, 2, 2}, {"14", 14, 2, 2}, {"4", 4, 0, 0}, {"no value", {}, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases pay into the same tray one after another, so the coins added are measured and
        // not the total.
        const int before = trayCoins();
        nlohmann::json params = {{"tag", 2}};
        if (c.value) params["value"] = *c.value;
        common::DynamicNode* n = note(params);
        const common::Record* rec = n->_myInfo.get();
        zk::sound().reset();
        ASSERT_TRUE(changer->staticJudgeNode(*n));
        // The note is no longer saved.
        EXPECT_EQ(common::ZimoTool::instance().findParentRecord(rec), nullptr);
        // Three seconds outlast the payout and also the 0.3 s in which another note is refused, so
        // the next case meets a free changer.
        h.wait(3);
        const int paid = trayCoins() - before;
        EXPECT_GE(paid, c.least);
        EXPECT_LE(paid, c.most);
        // The intake and the shake run for every note.
        EXPECT_EQ(plays(S_coinchanger::kIntakeSound), 1);
        EXPECT_EQ(plays(S_coinchanger::kCoinsSound), 1);
    }
}

TEST_F(CoinChangerTest, ASecondNoteWithinThreeTenthsFallsToTheFloor) {
    common::DynamicNode* first = note({{"tag", 2}, {"value", 10}});
    common::DynamicNode* second = note({{"tag", 2}, {"value", 10}});
    ASSERT_TRUE(changer->staticJudgeNode(*first));
    h.wait(0.2);
    // True means that the changer dealt with the drop, not that it paid: the refused note returns
    // true as well.
    ASSERT_TRUE(changer->staticJudgeNode(*second));
    h.wait(1);
    EXPECT_NE(second->getParent(), changer);
    // Unlike a paid note, the refused one keeps its record and its place in the saved data.
    ASSERT_NE(second->_myInfo, nullptr);
    EXPECT_NE(common::ZimoTool::instance().findParentRecord(second->_myInfo.get()), nullptr);
    // After 0.3 s another note is taken.
    common::DynamicNode* third = note({{"tag", 2}, {"value", 5}});
    ASSERT_TRUE(changer->staticJudgeNode(*third));
    EXPECT_TRUE(changer->_isOperating);
}

TEST_F(CoinChangerTest, ACoinOrAnyOtherThingDroppedOnItFallsToTheFloor) {
    common::DynamicNode* coin = itemAt(*changer, {65, 120}, "D_coin", {{"tag", 1}});
    common::ZimoTool::instance().dropNode(*coin);
    common::RoleNode* role = roleAt(*changer, {65, 120});
    common::ZimoTool::instance().dropNode(*role);
    h.wait(1);
    EXPECT_NE(coin->getParent(), changer);
    EXPECT_NE(role->getParent(), changer);
    EXPECT_FALSE(changer->_isOperating);
}

TEST_F(CoinChangerTest, The35thCoinOfAVisitTakesTheOldestAwayWhereverItIs) {
    for (int i = 0; i < 34; ++i) changer->createCoin();
    ASSERT_EQ(changer->_coinList.size(), 34u);
    // The list holds weak references and does not keep a coin alive. The shared pointer taken here
    // keeps the oldest coin readable after the 35th has pushed it out of the scene.
    auto oldest = std::dynamic_pointer_cast<common::DynamicNode>(changer->_coinList.front().lock());
    ASSERT_NE(oldest, nullptr);
    // The child carried it to the floor.
    oldest->changeParent(h.root(), 0);
    common::ZimoTool::instance().saveData(*oldest);
    const common::Record* rec = oldest->_myInfo.get();
    changer->createCoin();
    EXPECT_EQ(changer->_coinList.size(), 34u);
    EXPECT_EQ(oldest->getParent(), nullptr);
    EXPECT_EQ(common::ZimoTool::instance().findParentRecord(rec), nullptr);

    // A coin already gone (used in a machine) only leaves the list.
    auto next = std::dynamic_pointer_cast<common::DynamicNode>(changer->_coinList.front().lock());
    common::ZimoTool::instance().removeData(*next);
    next->removeFromParent(true);
    // The coin is already out of the tray when this count is taken. Had the changer taken a living
    // coin in its place, the count would stay the same and not grow by one.
    const int before = trayCoins();
    changer->createCoin();
    EXPECT_EQ(changer->_coinList.size(), 34u);
    EXPECT_EQ(trayCoins(), before + 1);
}

TEST_F(CoinChangerTest, PaidCoinsLieWhereTheyWereLeftNextVisitAndAreNotCapped) {
    // With 36 coins and a cap of 34, the first two are taken away again.
    for (int i = 0; i < 36; ++i) changer->createCoin();
    h.wait(3);
    ASSERT_EQ(trayCoins(), 34);
    std::vector<engine::Vec2> places;
    for (const auto& child : changer->getChildren())
        if (auto* c = dynamic_cast<common::D_coin*>(child.get()); c && c->_tag == 1) places.push_back(c->getPosition());
    h.leave();
    h.enter("gamingshop");
    changer = h.as<S_coinchanger>("S_coinchanger");
    ASSERT_NE(changer, nullptr);
    // The list covers coins made during this visit only. Restored coins are not in it, which is
    // why the tray can go beyond 34 below.
    EXPECT_TRUE(changer->_coinList.empty());
    ASSERT_EQ(trayCoins(), 34);
    // Coins are matched to the old places by distance, so the order of the children after loading
    // does not matter. The break keeps a coin from being counted twice when two places coincide.
    std::size_t matched = 0;
    for (const auto& child : changer->getChildren())
        if (auto* c = dynamic_cast<common::D_coin*>(child.get()); c && c->_tag == 1)
            for (const engine::Vec2& p : places)
                if (c->getPosition().distance(p) < 1e-6) {
                    ++matched;
                    break;
                }
    EXPECT_EQ(matched, 34u);
    // A new coin this visit takes none of the restored ones away.
    changer->createCoin();
    EXPECT_EQ(trayCoins(), 35);
}

TEST_F(CoinChangerTest, TheGuidePlaysItsVoiceOnlyWhenNotFirst) {
    EXPECT_EQ(changer->guideAction(true), std::nullopt);
    EXPECT_EQ(plays(S_coinchanger::kGuideVoice), 0);
    EXPECT_TRUE(changer->guideAction(false).has_value());
    EXPECT_EQ(plays(S_coinchanger::kGuideVoice), 1);
    EXPECT_EQ(main()->_atm.lock().get(), changer);
}

}  // namespace
