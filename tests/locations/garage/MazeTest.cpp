#include <cmath>
#include <functional>
#include <optional>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "locations/korvel_garage/app/garage/LabyrinthConfig.h"
#include "locations/korvel_garage/app/garage/node/Labyrinth_gate.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"
#include "locations/korvel_garage/app/garage/node/S_wash_car_brush.h"
#include "support/TouchPoint.h"
#include "zk/screen/V.h"
#include "zk/store/Store.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::Labyrinth_gate;
using korvel_garage::S_library_door;

class GarageMazeTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
    }
    S_library_door* door() const { return h.as<S_library_door>("S_library_door"); }
    Labyrinth_gate* gate() const { return door() ? door()->_gate.get() : nullptr; }
    // The world root placed so that its x minus the screen width is d.
    void rootAt(double d) { h.root()->setPosition(d + zk::V::w(), 0); }
    void toMazeEnd() {
        h.root()->scrollTo(-100000, 0);
        h.wait(0.1);
    }
    // Enters again with the ball saved at p.
    void reenterWithBallAt(engine::Vec2 p) {
        door()->_myInfo->params["ballIniPos"] = {p.x, p.y};
        h.leave();
        h.enter("Garage");
    }
    int starItems() const {
        int n = 0;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == "D_star" && o->isRunning() && o->_tag == S_library_door::kMazeStarTag) ++n;
        return n;
    }
    engine::Vec2 ballWorld() const { return gate()->convertToWorldSpace(gate()->_ball->getPosition()); }
};

TEST_F(GarageMazeTest, AnUnsolvedMazeHasItsStarAndArrowsAndASolvedOneOnlyItsBall) {
    for (const int solved : {1, 2}) {
        zk::ST().setNumber("IS_ACTIVE_LABYRINTH", solved);
        h.leave();
        h.enter("Garage");
        h.wait(0.3);
        Labyrinth_gate* g = gate();
        ASSERT_NE(g, nullptr);
        // The boundary, one body per obstacle, the ball, and while unsolved the star.
        const std::size_t bodies = 1 + korvel_garage::LabyrinthConfig::kRows + 1 + (solved == 1 ? 1 : 0);
        EXPECT_EQ(g->_world->getBodies().size(), bodies) << solved;
        EXPECT_EQ(g->_arrowTab.size(), solved == 1 ? 4u : 0u) << solved;
        EXPECT_EQ(g->_star != nullptr, solved == 1) << solved;
        if (g->_starBody) {
            EXPECT_TRUE(g->_starBody->isSensor());
        }
        EXPECT_EQ(g->_ball->getPosition(), S_library_door::kBallStart);
        EXPECT_NEAR(g->_arrow->getPositionX(), 254, 1e-9);
        EXPECT_EQ(g->getParent(), door()->_clip.get());
    }
}

TEST_F(GarageMazeTest, TheWorldRunsOnlyWhileTheRootLiesBeyondTheLine) {
    Labyrinth_gate* g = gate();
    rootAt(-3420);
    h.wait(0.1);
    EXPECT_EQ(g->_status, Labyrinth_gate::kOff);
    rootAt(-3421);
    h.wait(0.1);
    EXPECT_EQ(g->_status, Labyrinth_gate::kOn);
    EXPECT_TRUE(g->_world->isContactListenerOpen());
    rootAt(0);
    h.wait(0.1);
    EXPECT_EQ(g->_status, Labyrinth_gate::kOff);
    EXPECT_FALSE(g->_world->isContactListenerOpen());
}

TEST_F(GarageMazeTest, ATouchWithinEightyGrabsTheBallAndOneFurtherDoesNothing) {
    toMazeEnd();
    Labyrinth_gate* g = gate();
    const engine::Vec2 ball = ballWorld();
    EXPECT_FALSE(g->onTouchBegan2(ball.x + 81, ball.y));
    EXPECT_FALSE(g->_isTouch);
    EXPECT_EQ(plays(Labyrinth_gate::kGrabSound), 0);
    EXPECT_NE(g->_arrow, nullptr);
    EXPECT_TRUE(g->onTouchBegan2(ball.x + 80, ball.y));
    EXPECT_TRUE(g->_isTouch);
    ASSERT_NE(g->_joint, nullptr);
    EXPECT_TRUE(g->_joint->isAlive());
    EXPECT_EQ(plays(Labyrinth_gate::kGrabSound), 1);
    EXPECT_EQ(g->_arrow, nullptr);
    // The held ball trails the finger: the grabbed point is pulled to where it moves.
    g->onTouchMoved2(ball.x + 140, ball.y);
    h.wait(0.5);
    EXPECT_GT(g->_ball->getPositionX(), S_library_door::kBallStart.x + 5);
    g->onTouchEnded2(ball.x + 80, ball.y);
    EXPECT_FALSE(g->_isTouch);
    EXPECT_FALSE(g->_joint);
}

TEST_F(GarageMazeTest, TheBallOnTheStarWinsOneStarItemOnceAndTheBallRollsOn) {
    reenterWithBallAt(Labyrinth_gate::kStarPoint);
    Labyrinth_gate* g = gate();
    ASSERT_NE(g->_star, nullptr);
    toMazeEnd();
    EXPECT_EQ(zk::ST().getNumber("IS_ACTIVE_LABYRINTH"), 2);
    EXPECT_EQ(starItems(), 1);
    EXPECT_EQ(g->_star->getParent(), nullptr) << "the star sprite goes with the step after the win";
    EXPECT_FALSE(g->_starBody->isAlive());
    EXPECT_EQ(g->_world->getBodies().size(), 1 + korvel_garage::LabyrinthConfig::kRows + 1);
    h.wait(2);
    EXPECT_EQ(starItems(), 1);
    EXPECT_EQ(plays(Labyrinth_gate::kBurstSound), 1);
    // The won star is saved where it fell; the ball still rolls.
    const std::string layout = h.layout().dump();
    EXPECT_NE(layout.find("D_star"), std::string::npos);
    const engine::Vec2 ball = ballWorld();
    g->onTouchBegan2(ball.x, ball.y);
    g->onTouchMoved2(ball.x - 60, ball.y);
    h.wait(0.5);
    EXPECT_LT(g->_ball->getPositionX(), Labyrinth_gate::kStarPoint.x - 5);

    h.leave();
    h.enter("Garage");
    toMazeEnd();
    h.wait(1);
    EXPECT_EQ(gate()->_star, nullptr);
    EXPECT_TRUE(gate()->_arrowTab.empty());
    EXPECT_EQ(starItems(), 1) << "the saved star, and no second";
}

TEST_F(GarageMazeTest, AFingerRollsTheBallToTheStarWhichFallsBeforeTheDoorAsItLookedAndOpensTheDoorWhenBroughtBack) {
    // The ball left in the star's pocket, just short of it.
    reenterWithBallAt(Labyrinth_gate::kStarPoint - engine::Vec2{60, 0});
    test::hideRoleBar(h.root());
    toMazeEnd();
    h.wait(0.5);
    Labyrinth_gate* g = gate();
    ASSERT_NE(g->_star, nullptr);
    const engine::Size starSize = g->_star->getContentSize();
    const engine::Vec2 starWorld = g->convertToWorldSpace(Labyrinth_gate::kStarPoint);
    // A finger on the ball pulls it onto the star.
    const engine::Vec2 grab = ballWorld();
    h.down(grab);
    ASSERT_TRUE(g->_isTouch);
    for (int i = 1; i <= 10; ++i) {
        h.move(grab + (starWorld - grab) * (i / 10.0));
        h.frames(3);
    }
    h.wait(0.5);
    h.up(starWorld);
    ASSERT_EQ(starItems(), 1);
    common::DynamicNode* star = nullptr;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_typeName == "D_star" && o->isRunning() && o->_tag == S_library_door::kMazeStarTag)
            star = dynamic_cast<common::DynamicNode*>(o.get());
    ASSERT_NE(star, nullptr);
    // It looks as the star did in the maze.
    EXPECT_EQ(star->_imgName, Labyrinth_gate::kStar);
    EXPECT_EQ(star->getContentSize(), starSize);
    // It falls to the floor in front of the door and lies there, within the door's width.
    h.wait(2);
    EXPECT_EQ(star->getParent(), h.root());
    const engine::Rect d = door()->getWorldBoundingBox();
    const engine::Rect s = star->getWorldBoundingBox();
    EXPECT_GE(s.midX(), d.minX());
    EXPECT_LE(s.midX(), d.maxX());
    EXPECT_LT(s.minY(), starWorld.y - starSize.height / 2) << "it fell from where the star was";
    // Carried back onto the door by a finger, it activates the door and is used up.
    const engine::Vec2 from = test::touchPoint(h.root(), *star);
    h.drag(from, d.center());
    h.wait(0.5);
    EXPECT_EQ(zk::ST().getNumber("IS_ACTIVE_START"), 2);
    EXPECT_EQ(starItems(), 0);
}

// The wash brush rests just below the maze's star pocket: a finger on the ball anywhere
// along the pocket takes the ball, and one on the brush's hub takes the brush.
TEST_F(GarageMazeTest, TheBallInTheStarPocketTakesTheFingerAndTheBrushBelowItTakesItsOwn) {
    for (const double shortOfStar : {70.0, 45.0, 20.0}) {
        reenterWithBallAt(Labyrinth_gate::kStarPoint - engine::Vec2{shortOfStar, 0});
        test::hideRoleBar(h.root());
        toMazeEnd();
        h.wait(0.2);
        auto* brush = h.as<korvel_garage::S_wash_car_brush>("S_wash_car_brush");
        ASSERT_NE(brush, nullptr);
        ASSERT_EQ(brush->_brush->getPosition(), korvel_garage::S_wash_car_brush::kDefaultBrush);
        const engine::Vec2 ball = ballWorld();
        h.down(ball);
        EXPECT_TRUE(gate()->_isTouch) << shortOfStar;
        EXPECT_FALSE(brush->scrubbing()) << shortOfStar;
        h.up(ball);
        h.wait(0.2);
        const engine::Vec2 hub = test::Harness::centreOf(*brush->_brush);
        h.down(hub);
        EXPECT_TRUE(brush->scrubbing()) << shortOfStar;
        EXPECT_FALSE(gate()->_isTouch) << shortOfStar;
        h.up(hub);
    }
}

TEST_F(GarageMazeTest, ScrollingAwayFreezesTheBallWithItsVelocityAndBackLetsItRollOn) {
    toMazeEnd();
    Labyrinth_gate* g = gate();
    const engine::Vec2 ball = ballWorld();
    g->onTouchBegan2(ball.x, ball.y);
    g->onTouchMoved2(ball.x + 60, ball.y);
    h.wait(0.2);
    g->onTouchEnded2(ball.x + 60, ball.y);
    h.frames(1);
    const engine::Vec2 v = g->_ballBody->getLinearVelocity();
    ASSERT_GT(std::abs(v.x) + std::abs(v.y), 1);
    rootAt(0);
    h.wait(0.1);
    const engine::Vec2 frozen = g->_ball->getPosition();
    const engine::Vec2 frozenV = g->_ballBody->getLinearVelocity();
    h.wait(1);
    EXPECT_EQ(g->_ball->getPosition(), frozen);
    EXPECT_EQ(g->_ballBody->getLinearVelocity(), frozenV);
    toMazeEnd();
    EXPECT_NE(g->_ball->getPosition(), frozen);
}

TEST_F(GarageMazeTest, TheBallIsWhereItWasLeftOnTheNextVisit) {
    toMazeEnd();
    Labyrinth_gate* g = gate();
    const engine::Vec2 ball = ballWorld();
    g->onTouchBegan2(ball.x, ball.y);
    g->onTouchMoved2(ball.x + 40, ball.y);
    h.wait(1);
    g->onTouchEnded2(ball.x + 40, ball.y);
    h.wait(2);
    const engine::Vec2 left = g->_ball->getPosition();
    ASSERT_GT(left.x, S_library_door::kBallStart.x + 5);
    h.leave();
    h.enter("Garage");
    EXPECT_NEAR(gate()->_ball->getPositionX(), left.x, 1e-6);
    EXPECT_NEAR(gate()->_ball->getPositionY(), left.y, 1e-6);
}

// The ball's place as the store holds it (nothing when the store has none).
std::optional<engine::Vec2> storedBallPlace() {
    zk::Store& st = zk::ST();
    st.setCommon(true);
    const nlohmann::json layout = st.getTable(common::SavedLayouts::storeKey("13")).value_or(nlohmann::json());
    st.setCommon(false);
    std::optional<engine::Vec2> found;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& list) {
        if (!list.is_array()) return;
        for (const nlohmann::json& r : list) {
            if (r.value("node", "") == "S_library_door" && r.contains("params") && r["params"].contains("ballIniPos")) {
                const nlohmann::json& p = r["params"]["ballIniPos"];
                found = engine::Vec2{p[0].get<double>(), p[1].get<double>()};
            }
            if (r.contains("child")) walk(r["child"]);
        }
    };
    walk(layout);
    return found;
}

// A ball rolled by a finger commits nothing while it rolls; its place is stored in the
// frame it comes to rest, and at once when a scroll away stops the maze with the ball
// still rolling, so a kill finds it where it last stood still.
TEST_F(GarageMazeTest, ARollingBallIsStoredWhereItComesToRestOrWhereTheMazeStopsIt) {
    test::hideRoleBar(h.root());
    toMazeEnd();
    h.wait(1);
    Labyrinth_gate* g = gate();
    const std::optional<engine::Vec2> rested = storedBallPlace();
    ASSERT_TRUE(rested);
    EXPECT_NEAR(rested->distance(g->_ball->getPosition()), 0, 1e-6);

    const std::size_t before = zk::ST().changeCount();
    const engine::Vec2 grab = ballWorld();
    h.down(grab);
    ASSERT_TRUE(g->_isTouch);
    for (int i = 1; i <= 30; ++i) {
        h.move(grab + engine::Vec2{2.0 * i, 0});
        h.frames(1);
    }
    EXPECT_GT(g->_ball->getPosition().distance(*rested), 20) << "the finger rolled the ball";
    EXPECT_EQ(zk::ST().changeCount(), before) << "nothing is committed while the ball rolls";
    EXPECT_NEAR(storedBallPlace()->distance(*rested), 0, 1e-6);
    h.up(grab + engine::Vec2{60, 0});
    h.wait(8);
    const engine::Vec2 still = g->_ball->getPosition();
    ASSERT_TRUE(storedBallPlace());
    EXPECT_LT(storedBallPlace()->distance(still), 0.5) << "stored where it came to rest";
    EXPECT_GT(storedBallPlace()->distance(*rested), 20);
    EXPECT_LE(zk::ST().changeCount(), before + 2);

    // Rolled again and scrolled away while it rolls: the maze stops it and stores it there.
    const engine::Vec2 grab2 = ballWorld();
    h.down(grab2);
    for (int i = 1; i <= 20; ++i) {
        h.move(grab2 - engine::Vec2{2.0 * i, 0});
        h.frames(1);
    }
    h.up(grab2 - engine::Vec2{40, 0});
    h.frames(1);
    rootAt(0);
    h.wait(0.5);
    const engine::Vec2 frozen = g->_ball->getPosition();
    EXPECT_GT(frozen.distance(still), 5);
    ASSERT_TRUE(storedBallPlace());
    EXPECT_NEAR(storedBallPlace()->distance(frozen), 0, 1e-6);
}

TEST_F(GarageMazeTest, LeavingWithTheBallHeldDropsTheGrabAndTheWorld) {
    toMazeEnd();
    std::shared_ptr<Labyrinth_gate> g = door()->_gate;
    const engine::Vec2 ball = ballWorld();
    ASSERT_TRUE(g->onTouchBegan2(ball.x, ball.y));
    h.leave();
    EXPECT_EQ(g->_world, nullptr);
    EXPECT_FALSE(g->_isTouch);
    EXPECT_EQ(g->_joint, nullptr);
    // A late touch or tick finds nothing to act on.
    g->onTouchMoved2(ball.x + 10, ball.y);
    g->onTouchEnded2(ball.x + 10, ball.y);
    EXPECT_FALSE(g->onTouchBegan2(ball.x, ball.y));
    g->tick();
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
