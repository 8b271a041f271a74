/*
 * Drives a PhysicsWorld through the situations of a maze game: a ball dragged by a mouse joint,
 * walls and bars in its way, and star sensors that report contact. The fixture holds the world,
 * its boundary and the nodes; the make functions add bodies, and the tests call step() themselves,
 * without the director. During a step the world calls the contact listener and refuses new bodies,
 * and bodies marked for removal go once the step is over. Handles to bodies and joints may outlive
 * what they stand for, so several tests keep using them after removal or after the world is
 * destroyed.
 */
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ExtrasTest.h"
#include "engine/ErrorHandler.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::PhysicsBodyDef;
using engine::PhysicsBodyPtr;
using engine::PhysicsContact;
using engine::PhysicsShape;
using engine::PhysicsWorld;
using engine::Vec2;

constexpr double kBallRadius = 13;
// The circle is not centred on the body's point: its right edge lies at x - 1 + 13, so a ball at
// 400 reaches to 412.
const Vec2 kBallOffset{-1, 1};

// The maze's frame and ball: a boundary of edges, a ball body carrying a node, both
// nodes under a maze node in the scene.
class PhysicsWorldTest : public ExtrasTest {
protected:
    void SetUp() override {
        ExtrasTest::SetUp();
        maze = engine::Node::create();
        scene->addChild(maze);
        // Besides walling the ball in, this body serves as the first body of the mouse joints.
        edge = world->createEdgeChain({{235, 55}, {845, 55}, {845, 280}, {235, 280}}, true);
        ASSERT_NE(edge, nullptr);
    }

    // Replaces ballNode, so the fixture remembers the latest ball's node. Node and body start at
    // the same place, and def.node ties them together for the sync and for removal.
    PhysicsBodyPtr makeBall(Vec2 at) {
        ballNode = engine::Node::create();
        ballNode->setPosition(at);
        maze->addChild(ballNode, 10);
        PhysicsBodyDef def;
        def.point = at;
        def.shapes = {PhysicsShape::circle(kBallRadius, kBallOffset)};
        def.node = ballNode;
        def.density = 1;
        def.restitution = 1;
        def.linearDamping = 1.5;
        def.angularDamping = 3;
        def.bullet = true;
        return world->createBody(def);
    }

    // A static sensor circle with a node, as the star.
    PhysicsBodyPtr makeStar(Vec2 at) {
        starNode = engine::Node::create();
        starNode->setPosition(at);
        maze->addChild(starNode);
        PhysicsBodyDef def;
        def.type = PhysicsBodyDef::Type::Static;
        def.point = at;
        def.shapes = {PhysicsShape::circle(12)};
        def.node = starNode;
        auto star = world->createBody(def);
        // As a sensor the star reports overlap without pushing back. That lets the ball come
        // within 10 of its centre in a later test, although the radii 13 and 12 would keep solid
        // circles about 25 apart.
        star->setSensor(true);
        return star;
    }

    // Takes full width and height around the centre: 20 wide at x 540 spans 530 to 550. The body
    // has no node.
    PhysicsBodyPtr makeBar(Vec2 centre, double w, double h) {
        PhysicsBodyDef def;
        def.type = PhysicsBodyDef::Type::Static;
        def.point = centre;
        def.shapes = {PhysicsShape::box(w, h)};
        return world->createBody(def);
    }

    // Held by pointer so that a test can replace the world or destroy it early.
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    engine::NodePtr maze;
    engine::NodePtr ballNode;
    engine::NodePtr starNode;
    PhysicsBodyPtr edge;
};

TEST_F(PhysicsWorldTest, BallDraggedAgainstATwentyUnitBarNeverPassesThrough) {
    // The bar spans x 530..550; the ball's circle must stay left of it at every step
    // (up to the solver's slop of under a unit), for the maze's force and for forces
    // far beyond it.
    for (double maxForce : {5.0, 500.0, 5000.0}) {
        SCOPED_TRACE(maxForce);
        // Assigning a new world destroys the old one and its bodies with it, so the boundary has
        // to be made again before a joint can use it.
        world = std::make_unique<PhysicsWorld>();
        edge = world->createEdgeChain({{235, 55}, {845, 55}, {845, 280}, {235, 280}}, true);
        makeBar({540, 167.5}, 20, 200);
        auto ball = makeBall({400, 167});
        auto joint = world->createMouseJoint(edge, ball, {400, 167}, maxForce, true);  // grab
        ASSERT_NE(joint, nullptr);
        joint->setTarget({800, 167});  // drag far beyond the bar
        double furthest = 0;
        for (int i = 0; i < 600; ++i) {
            world->step();
            // The ball touches the bar's left side when its body is at x 518, since 518 - 1 + 13 =
            // 530. The limit below leaves 1.5 for the solver.
            double right = ball->getPosition().x + kBallOffset.x + kBallRadius;
            furthest = std::max(furthest, right);
            ASSERT_LE(right, 531.5) << "step " << i;
        }
        // A ball that hardly moved would pass the limit too, so it must also have come close to
        // 530.
        EXPECT_GT(furthest, 528);  // it did press against the bar
    }
}

TEST_F(PhysicsWorldTest, SyncCopiesPlaceAndAngleToTheNode) {
    auto ball = makeBall({300, 100});
    // Grabbed 5 to the right of the body's point, so that the pull can turn the ball as well as
    // move it.
    auto joint = world->createMouseJoint(edge, ball, {305, 100}, 5, true);
    joint->setTarget({700, 250});
    makeBar({500, 180}, 40, 40);
    for (int i = 0; i < 120; ++i) world->step();
    EXPECT_GT(ball->getPosition().x, 300);
    EXPECT_EQ(ballNode->getPosition(), ball->getPosition());
    // The body's angle is in radians and the node's rotation in degrees with the opposite sign: a
    // body turned by pi / 2 gives a node at -90.
    EXPECT_DOUBLE_EQ(ballNode->getRotation(), -ball->getAngle() * 180 / std::numbers::pi);
}

TEST_F(PhysicsWorldTest, SensorOverlapIsReportedOnceWithBothNodes) {
    auto ball = makeBall({400, 167});
    auto star = makeStar({600, 167});
    int contacts = 0;
    world->openContactListener([&](const PhysicsContact& c) {
        ++contacts;
        // Which of the two comes as A is left open, so both orders count.
        bool ballAndStar = (c.nodeA == ballNode && c.nodeB == starNode) || (c.nodeA == starNode && c.nodeB == ballNode);
        EXPECT_TRUE(ballAndStar);
        EXPECT_TRUE(c.sensorA || c.sensorB);
    });
    // The ball is held on the star: the overlap lasts, the report comes once.
    auto joint = world->createMouseJoint(edge, ball, {400, 167}, 5, true);
    joint->setTarget({600, 167});
    for (int i = 0; i < 300; ++i) world->step();
    EXPECT_EQ(contacts, 1);
    EXPECT_LT(ball->getPosition().distance({600, 167}), 10);
    EXPECT_TRUE(star->isAlive());
}

TEST_F(PhysicsWorldTest, ListenerClosedAndStarRemovedFromInsideTheCallback) {
    // The ball's circle is centred on (804, 196), about 16 from the star's centre and under the 25
    // of both radii, so the first step already has a contact to report.
    auto ball = makeBall({805, 195});  // starts overlapping the star
    auto star = makeStar({820, 195});
    int contacts = 0;
    // Starts as true so that the false expected later can come only from the refused creation in
    // the callback.
    bool createdInside = true;
    world->openContactListener([&](const PhysicsContact&) {
        ++contacts;
        world->closeContactListener();
        star->markForRemoval();
        EXPECT_TRUE(star->isAlive());  // only after the step
        PhysicsBodyDef late;
        late.shapes = {PhysicsShape::circle(5)};
        // Bodies cannot be created while a step is running; createBody answers with null.
        createdInside = world->createBody(late) != nullptr;
    });
    world->step();
    EXPECT_EQ(contacts, 1);
    EXPECT_FALSE(createdInside);
    EXPECT_FALSE(world->isContactListenerOpen());
    EXPECT_FALSE(star->isAlive());
    EXPECT_EQ(starNode->getParent(), nullptr);
    EXPECT_TRUE(ball->isAlive());

    // The world goes on: a second sensor is reported once the listener opens again.
    auto second = makeStar({800, 190});
    int later = 0;
    // The ball already overlaps the new star, about 7 from its centre. Five steps still give one
    // report, and the closed listener's own count must stay at 1.
    world->openContactListener([&](const PhysicsContact&) { ++later; });
    for (int i = 0; i < 5; ++i) world->step();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicsWorldTest, AnExceptionInTheListenerIsReportedAndTheWorldStaysUsable) {
    std::vector<std::string> reported;
    auto previous = engine::ErrorHandler::install([&](const engine::ErrorInfo& e) { reported.push_back(e.message); });
    makeBall({805, 195});
    makeStar({820, 195});
    world->openContactListener([](const PhysicsContact&) { throw std::runtime_error("listener broke"); });
    world->step();
    // Put back before the checks, because the installed handler refers to the local list, which
    // ends with this test.
    engine::ErrorHandler::install(previous);
    EXPECT_EQ(reported, std::vector<std::string>{"listener broke"});
    PhysicsBodyDef def;
    def.point = {300, 100};
    def.shapes = {PhysicsShape::box(10, 10)};
    // createBody gives null during a step, so a body here shows that the exception did not leave
    // the world in that state.
    EXPECT_NE(world->createBody(def), nullptr);  // not left locked
    world->step();
}

TEST_F(PhysicsWorldTest, MarkedBodiesGoAfterTheStepWithTheirNodesAndJoints) {
    auto ball = makeBall({400, 167});
    auto joint = world->createMouseJoint(edge, ball, {500, 167}, 5, true);
    // Marking waits for a step even when none is running: body and node stay until step() has been
    // called.
    ball->markForRemoval();
    EXPECT_TRUE(ball->isAlive());
    EXPECT_EQ(ballNode->getParent(), maze.get());
    world->step();
    EXPECT_FALSE(ball->isAlive());
    EXPECT_EQ(ballNode->getParent(), nullptr);
    EXPECT_TRUE(ballNode->isCleanedUp());
    EXPECT_FALSE(joint->isAlive());  // the joint went with its body
    joint->setTarget({600, 100});    // harmless on a dead joint
    world->destroyJoint(joint);
    // The test's pointer still holds the ball's handle, but the world's list must have let go of
    // it.
    EXPECT_EQ(std::count(world->getBodies().begin(), world->getBodies().end(), ball), 0);
    world->step();
}

TEST_F(PhysicsWorldTest, DestroyedWorldLeavesDeadHandlesThatKeepTheirLastPlace) {
    auto ball = makeBall({400, 167});
    auto joint = world->createMouseJoint(edge, ball, {500, 167}, 5, true);
    // Moves the ball off its starting place, so that the position compared below is its last one
    // and not merely the one it was created with.
    for (int i = 0; i < 30; ++i) world->step();
    Vec2 last = ball->getPosition();
    world.reset();
    EXPECT_FALSE(ball->isAlive());
    EXPECT_FALSE(joint->isAlive());
    EXPECT_EQ(ball->getPosition(), last);
    // Calls on handles whose world is gone must return without effect.
    ball->setSensor(true);
    joint->setTarget({300, 100});
}

}  // namespace
