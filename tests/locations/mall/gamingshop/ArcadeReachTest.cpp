#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/D_coin.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"
#include "locations/korvel_mall/app/gamingshop/node/S_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_coinchanger.h"
#include "locations/korvel_mall/app/gamingshop/node/S_dustbin.h"
#include "locations/korvel_mall/app/gamingshop/node/S_light_board.h"
#include "locations/korvel_mall/app/gamingshop/node/S_lightgrid.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_obstacle.h"
#include "locations/korvel_mall/app/gamingshop/node/S_sweet_machine.h"

// The arcade played through touches only: what the child sees in front of another piece
// leaves that piece its touches and drops.
namespace {

using arcadetest::ArcadeTest;
using namespace korvel_mall::gamingshop;

class ArcadeReachTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        h.wait(0.5);
    }
    // Scrolls the world so that a world-root x stands at screen x.
    void bringTo(double rootX, double screenX) {
        h.root()->scrollTo(screenX - rootX * h.root()->getScaleX(), h.root()->getPositionY());
        h.frames(1);
    }
    // Drags a thing by touch, from the middle of its box, so that the middle of its
    // bottom edge ends at a screen point; false when the touch did not lift it.
    bool dragFootTo(const common::DynamicNode& thing, engine::Vec2 foot) {
        const engine::Rect box = thing.getWorldBoundingBox();
        const engine::Vec2 from = box.center();
        const engine::Vec2 to = from + (foot - engine::Vec2{box.midX(), box.minY()});
        h.down(from);
        const bool lifted = h.root()->carried(1) == &thing;
        for (int i = 1; i <= 10; ++i) h.move(from + (to - from) * (i / 10.0));
        h.up(to);
        h.frames(2);
        return lifted;
    }
    std::vector<common::D_coin*> banknotes() const {
        std::vector<common::D_coin*> out;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (auto* c = dynamic_cast<common::D_coin*>(o.get()); c && c->isRunning() && c->_tag == 2) out.push_back(c);
        return out;
    }
};

TEST_F(ArcadeReachTest, BothBanknotesOnTheCounterArePickedUpAndChangedIntoCoins) {
    auto* changer = h.as<S_coinchanger>("S_coinchanger");
    ASSERT_NE(changer, nullptr);
    std::vector<common::D_coin*> notes = banknotes();
    ASSERT_EQ(notes.size(), 2u);
    std::vector<std::weak_ptr<engine::Node>> gone;
    for (common::D_coin* note : notes) {
        gone.push_back(note->weak_from_this());
        const double value = note->_value;
        // The note at the left edge of the screen, the changer in view on the right.
        bringTo(h.root()->convertToNodeSpace(note->getWorldBoundingBox().center()).x, 120);
        const std::size_t before = changer->_coinList.size();
        ASSERT_TRUE(dragFootTo(*note, changer->convertToWorldSpace({65, 100})))
            << "the light grid in front of the counter took the touch";
        h.wait(3);
        EXPECT_EQ(changer->_coinList.size() - before, static_cast<std::size_t>(value / 5));
    }
    for (const auto& w : gone) EXPECT_TRUE(w.expired() || !w.lock()->isRunning());
}

TEST_F(ArcadeReachTest, AnItemLetGoOverTheCounterTopLiesOnTheCounter) {
    auto* counter = h.as<S_cashier>("S_cashier");
    ASSERT_NE(counter, nullptr);
    bringTo(counter->getPositionX(), 640);
    // A coin of the left top, carried to the right top (in front of the register).
    common::DynamicNode* coin = nullptr;
    for (const auto& c : counter->getChildren())
        if (auto* d = dynamic_cast<common::D_coin*>(c.get()); d && d->_tag == 1) coin = d;
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(dragFootTo(*coin, counter->convertToWorldSpace({420, 80})));
    EXPECT_EQ(coin->getParent(), counter);
    const engine::Rect box = coin->getWorldBoundingBox();
    const engine::Vec2 foot = counter->convertToNodeSpace({box.midX(), box.minY()});
    EXPECT_NEAR(foot.x, 420, 1);
    EXPECT_GE(foot.y, 74 - 0.5);
    EXPECT_LE(foot.y, 110 + 0.5);
}

TEST_F(ArcadeReachTest, TheRightBarrierPostAndTheLightGridsCellsTakeTaps) {
    auto* right = h.as<S_obstacle>("S_obstacle", 2);
    auto* grid = h.as<S_lightgrid>("S_lightgrid");
    ASSERT_NE(right, nullptr);
    ASSERT_NE(grid, nullptr);
    bringTo(0, 200);
    zk::sound().clearEvents();
    // The post's body below its lamps, beside the floor's cells.
    h.tap(right->convertToWorldSpace({3, 30}));
    EXPECT_EQ(plays(S_obstacle::kSound), 1);
    // A cell of the floor still flashes on a tap.
    h.tap(grid->convertToWorldSpace(grid->cell(4)->_pos));
    EXPECT_TRUE(grid->cell(4)->_isLight);
}

TEST_F(ArcadeReachTest, ACharacterLetGoOnTheMotorbikeRaces) {
    auto* machine = h.as<S_moto_machine>("S_moto_machine");
    auto* seat = h.as<S_moto>("S_moto");
    auto* sweet = h.as<S_sweet_machine>("S_sweet_machine");
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(seat, nullptr);
    ASSERT_NE(sweet, nullptr);
    bringTo(seat->getPositionX(), 640);
    common::RoleNode* role = roleAt(*seat, {-250, 120});
    ASSERT_TRUE(dragFootTo(*role, seat->convertToWorldSpace({seat->getContentSize().width / 2, 80})));
    EXPECT_EQ(machine->_status, 1);
    EXPECT_TRUE(machine->_isRunning);
    EXPECT_EQ(sweet->_status, 0);
    EXPECT_EQ(main()->_popup.lock(), nullptr);
}

TEST_F(ArcadeReachTest, AnItemSetOnTheBenchBesideTheBinStaysOnTheBench) {
    auto* bench = h.as<S_chair>("S_chair", 2);
    auto* bin = h.as<S_dustbin>("S_dustbin");
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(bin, nullptr);
    bringTo(bench->getPositionX(), 640);
    // Wide enough that its box reaches over the bin's edge.
    common::DynamicNode* item = itemAt(*bench, {100, 150}, "D_coin", {{"tag", 1}}, {80, 30});
    const double binLeft = bin->getWorldBoundingBox().minX();
    const double foot = binLeft - 30;
    ASSERT_GT(foot + 40, binLeft);
    ASSERT_TRUE(dragFootTo(*item, {foot, bench->convertToWorldSpace({0, 60}).y}));
    h.wait(1);
    ASSERT_TRUE(item->isRunning());
    EXPECT_EQ(item->getParent(), bench);
}

TEST_F(ArcadeReachTest, TheFirstNeonSignsBodySwitchesOnATapOnItsPicture) {
    auto* sign = h.as<S_light_board>("S_light_board");
    ASSERT_NE(sign, nullptr);
    bringTo(sign->getPositionX(), 640);
    // A point of the body's picture that no part covers.
    const engine::Rect body = sign->_body->_plain->getWorldBoundingBox();
    engine::Vec2 at{};
    bool found = false;
    for (double y = body.minY() + 2; y < body.maxY() && !found; y += 4)
        for (double x = body.minX() + 2; x < body.maxX() && !found; x += 4)
            if (!sign->partAt(x, y)) {
                at = {x, y};
                found = true;
            }
    ASSERT_TRUE(found);
    ASSERT_EQ(sign->_body->_state, 1);
    h.tap(at);
    EXPECT_EQ(sign->_body->_state, 2);
    // Beside the body and the parts the sign takes nothing.
    h.wait(1);
    const engine::Rect box = sign->getWorldBoundingBox();
    h.tap({box.minX() + 2, box.maxY() - 2});
    EXPECT_EQ(sign->_body->_state, 2);
}

}  // namespace
