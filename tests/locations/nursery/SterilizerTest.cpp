/*
 * Tests the two steriliser bodies and the door they share as a type. The nursery comes with a
 * D_disinfect, while an S_disinfect cabinet is built by the tests that need one and registers
 * itself as Main's oven. doorEvent drives both: it switches the status of the door and its holder,
 * and closing starts the heating and treats what stands low enough inside. Drops are judged either
 * by the cabinet or by an open door, which hands them to the registered oven. The last test uses
 * real taps in place of direct calls.
 */
#include "NurseryFixture.h"
#include "common/records/Params.h"
#include "locations/korvel_nursery/app/nursery/node/D_disinfect.h"
#include "locations/korvel_nursery/app/nursery/node/S_disinfect.h"
#include "locations/korvel_nursery/app/nursery/node/S_disinfect_door.h"

namespace {

using korvel_nursery::D_disinfect;
using korvel_nursery::S_disinfect;
using korvel_nursery::S_disinfect_door;
using nurserytest::NurseryTest;

// An item that notes whether it was treated.
class RipeningProbe : public common::DynamicNode {
public:
    bool ripening(bool on) override {
        // Keeps the latest flag, so treated would turn false again if ripening were called with
        // false.
        treated = on;
        return true;
    }
    bool treated = false;
};

class SterilizerTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        h.wait(0.4);
    }
    S_disinfect_door* door() const { return h.as<S_disinfect_door>("S_disinfect_door"); }
    D_disinfect* movable() const { return h.as<D_disinfect>("D_disinfect"); }
    // A cabinet body with a closed door, on the floor at x.
    S_disinfect* cabinet(double x) {
        // The door's record is a child of the body's record, so one loadUI call builds both and
        // the body can be found with its _door already set.
        auto rec = common::Record::make("S_disinfect", {{"position", {x, 40}}});
        rec->child.push_back(common::Record::make(
            "S_disinfect_door", {{"position", {100.5, 47}}, {"anchor", {1, 0.5}}, {"z", 9999}}));
        // Gives null when nothing was built or the node has another type.
        return dynamic_cast<S_disinfect*>(common::ZimoTool::instance().loadUI(rec, h.root()).get());
    }
    // A probe in the holder with its bottom at y.
    static std::shared_ptr<RipeningProbe> probeAt(engine::Node& holder, double y) {
        auto p = std::make_shared<RipeningProbe>();
        p->ctor({{"position", {40, y}}});
        p->_myType = "DynamicNode";
        p->setContentSize({10, 10});
        p->setAnchorPoint({0.5, 0.5});
        // The anchor is the centre and the probe is 10 high, so adding 5 puts its bottom at y: 73
        // gives a centre of 78 and a bottom of 73.
        p->setPosition({40, y + 5});
        holder.addChild(p);
        // The caller shares ownership and can read treated whatever the holder does with the
        // probe.
        return p;
    }
};

TEST_F(SterilizerTest, TheDoorOpensAndClosesWithItsSoundsAndHeatsWhenClosed) {
    S_disinfect_door* d = door();
    ASSERT_NE(d, nullptr);
    D_disinfect* holder = movable();
    ASSERT_EQ(d->getParent(), holder);
    EXPECT_EQ(holder->_door.lock().get(), d);
    EXPECT_EQ(d->_status, S_disinfect_door::kClosed);
    EXPECT_EQ(holder->_status, S_disinfect_door::kClosed);
    EXPECT_TRUE(holder->isHeating());  // the bottle stands at its bottom

    d->doorEvent();
    EXPECT_EQ(d->_status, S_disinfect_door::kOpen);
    EXPECT_EQ(holder->_status, S_disinfect_door::kOpen);
    EXPECT_EQ(plays(S_disinfect_door::kOpenSound), 1);
    // The new status is written to the record as part of the event, which is what lets an open
    // door survive a visit.
    EXPECT_EQ(d->_myInfo->params["status"], S_disinfect_door::kOpen);
    EXPECT_FALSE(holder->isHeating());
    d->doorEvent();  // ignored while the door moves
    EXPECT_EQ(d->_status, S_disinfect_door::kOpen);
    // Lets the door finish moving, otherwise the closing event below would be ignored like the one
    // just before.
    h.wait(0.25);
    EXPECT_EQ(holder->_hotPipe->getOpacity(), 0);

    // The two probes lie on either side of the height limit: a bottom at 73 is treated, one at 74
    // is not. They go in while the door is open because treatment happens on closing.
    auto low = probeAt(*holder, 73);
    auto high = probeAt(*holder, 74);
    d->doorEvent();
    EXPECT_EQ(plays(S_disinfect_door::kCloseSound), 1);
    EXPECT_TRUE(holder->isHeating());
    EXPECT_TRUE(low->treated);
    EXPECT_FALSE(high->treated);
    EXPECT_EQ(d->getPosition(), S_disinfect_door::kClosedPos);
}

TEST_F(SterilizerTest, ADoorSavedOpenIsBuiltOpen) {
    door()->doorEvent();
    h.wait(0.5);
    comeBack();
    h.wait(0.4);
    // Fetched again, since the earlier pointer belongs to the visit that ended.
    S_disinfect_door* d = door();
    EXPECT_EQ(d->_status, S_disinfect_door::kOpen);
    EXPECT_EQ(d->getPosition(), S_disinfect_door::kOpenPos);
    // An open door is anchored at its left edge, while the closed one in cabinet() uses its right
    // edge. Restoring the position alone would leave the door a full width out of place.
    EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    EXPECT_EQ(movable()->_status, S_disinfect_door::kOpen);
    EXPECT_FALSE(movable()->isHeating());
}

TEST_F(SterilizerTest, TheCabinetTakesSmallItemsAndSendsTheRestToTheFloor) {
    struct Case {
        const char* what;
        engine::Vec2 ref;
        engine::Size size;
        const char* type;
        bool inside;
    };
    // 90 by 60 is the largest size that stays inside; one unit more either way goes to the floor.
    // The character would fit by size, so there it is the type that decides.
    const Case cases[] = {
        {"90 x 60", {60, 50}, {90, 60}, "D_toy", true},
        {"small and low", {60, 5}, {20, 20}, "D_toy", true},
        {"91 wide", {60, 50}, {91, 20}, "D_toy", false},
        {"61 high", {60, 50}, {20, 61}, "D_toy", false},
        {"right of the cabinet", {125, 50}, {20, 20}, "D_toy", false},
        {"character", {60, 50}, {40, 50}, "R_role", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new visit and its own cabinet, so nothing from the previous drop is
        // left in it.
        enterAfresh();
        h.wait(0.4);
        S_disinfect* body = cabinet(600);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(main()->_oven.lock().get(), body);
        common::DynamicNode* node = freshAt(*body, c.ref, c.size, c.type, {{"name", "9"}});
        // True even for refused items, because the cabinet itself sends them to the floor. Whether
        // it kept one is therefore read from the parent.
        EXPECT_TRUE(body->staticJudgeNode(*node, false));
        h.wait(1);
        EXPECT_EQ(node->getParent() == body, c.inside);
        if (c.inside) {
            // Items settle between 20 and 30 whatever height they were dropped from, here 5 or 50.
            EXPECT_GE(node->getPositionY(), 20 - 1e-6);
            EXPECT_LE(node->getPositionY(), 30 + 1e-6);
        }
        h.leave();
    }
}

TEST_F(SterilizerTest, AnOpenDoorHandsDropsToARegisteredOvenOnly) {
    S_disinfect_door* d = door();
    d->doorEvent();
    h.wait(0.5);
    common::DynamicNode* toy = freshAt(*d, {40, 30}, {20, 20});
    EXPECT_FALSE(d->staticJudgeNode(*toy, false));  // no oven in the shipped nursery

    // From here an oven is registered, so the refusal that follows comes from the new door being
    // closed and no longer from a missing oven.
    S_disinfect* body = cabinet(600);
    auto* own = dynamic_cast<S_disinfect_door*>(body->_door.lock().get());
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->staticJudgeNode(*toy, false));  // closed
    own->doorEvent();
    h.wait(0.5);
    EXPECT_FALSE(body->isHeating());
    common::DynamicNode* bottle = freshAt(*body, {60, 50}, {20, 30});
    EXPECT_TRUE(own->staticJudgeNode(*bottle, false));
    h.wait(1);
    EXPECT_EQ(bottle->getParent(), body);
    own->doorEvent();
    // Heating was off while the door stood open; closing it with the bottle inside turns it on.
    EXPECT_TRUE(body->isHeating());
}

TEST_F(SterilizerTest, TheGuideHintMakesTheItemsSavedHighUpHop) {
    S_disinfect* body = cabinet(600);
    // Loads a toy straight into the body from a record, so its saved height is exactly y and no
    // drop rule moves it.
    auto load = [&](double y) {
        auto rec = common::Record::make("D_toy", {{"position", {50, y}}});
        return std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, body));
    };
    auto high = load(80);
    auto low = load(25);
    const int before = plays(S_disinfect::kGuideSound);
    body->guideAction(true);
    EXPECT_EQ(plays(S_disinfect::kGuideSound), before + 1);
    // Only the toy saved at 80 gets an action; the one at 25 already lies low and must stay still.
    EXPECT_GT(high->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(low->getNumberOfRunningActions(), 0u);
}

}  // namespace

// Through touches: the steriliser on the big desk opens on a tap and closes on a tap on
// its open door, which lies over the desk beside the aprons.
TEST_F(SterilizerTest, TheDoorOpensAndClosesOnTaps) {
    S_disinfect_door* d = door();
    ASSERT_NE(d, nullptr);
    const engine::Vec2 c = d->getWorldBoundingBox().center();
    // Scrolls the door to x 640 so that the taps fall on the screen; a door centred at 900 scrolls
    // by -260.
    h.root()->scrollBy(640 - c.x);
    ASSERT_EQ(d->_status, S_disinfect_door::kClosed);
    h.tap(d->getWorldBoundingBox().center());
    h.wait(0.5);
    ASSERT_EQ(d->_status, S_disinfect_door::kOpen);
    // Every point of the open door's box: a tap there closes it (none is taken by an apron
    // lying beside it).
    const engine::Rect open = d->getWorldBoundingBox();
    for (double fx : {0.2, 0.5, 0.8}) {
        SCOPED_TRACE(fx);
        h.tap({open.minX() + fx * open.size.width, open.midY()});
        h.wait(0.5);
        EXPECT_EQ(d->_status, S_disinfect_door::kClosed);
        // If the door stayed open, the tap meant to reopen it would act on the wrong state and
        // confuse the later points.
        if (d->_status != S_disinfect_door::kClosed) break;
        // The box is measured again because a closed door covers another area than the open one
        // saved above.
        h.tap(d->getWorldBoundingBox().center());
        h.wait(0.5);
        ASSERT_EQ(d->_status, S_disinfect_door::kOpen);
    }
}
