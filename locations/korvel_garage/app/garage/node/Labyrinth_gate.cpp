/*
 * Builds a small physics maze and runs it until the ball touches the star. create sets up picture,
 * world, walls, ball and screen test in that order, since the bodies need the world to exist. The
 * screen test then switches the tick and the contact listener on and off together through _status.
 * A finger pulls the ball by a mouse joint, so its motion comes out of tick's step, which also
 * raises the winning contact. Timers and callbacks hold the gate weakly, and destroyWorld ends the
 * simulation when the node leaves.
 */
#include "locations/korvel_garage/app/garage/node/Labyrinth_gate.h"

#include <cmath>
#include <numbers>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/LabyrinthConfig.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"
#include "zk/actions/A.h"
#include "zk/screen/V.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel_garage {
namespace {

constexpr const char* kTickKey = "labyrinth.tick";
// The boundary's corners, maze units.
const std::vector<engine::Vec2> kBoundary{{235, 55}, {845, 55}, {845, 280}, {235, 280}};

template <class T>
std::weak_ptr<T> weakOf(T* self) {
    // shared_from_this needs an object already owned by a shared_ptr, so this works in the load
    // methods that create calls but would fail in a constructor.
    return std::static_pointer_cast<T>(self->shared_from_this());
}

}  // namespace

std::shared_ptr<Labyrinth_gate> Labyrinth_gate::create(const std::shared_ptr<S_library_door>& doorway,
                                                       engine::Vec2 ballIniPos) {
    auto gate = std::make_shared<Labyrinth_gate>();
    gate->_doorway = doorway;
    // Must be set before loadLabyrinth, because loadBallBody places the ball, its arrow and its
    // body from it.
    gate->_ballIniPos = ballIniPos;
    gate->loadDisplay();
    gate->loadLabyrinth();
    return gate;
}

void Labyrinth_gate::loadDisplay() {
    setPicture(kBoard);
    const engine::Size s = getContentSize();
    for (const char* k : {"6", "2", "3"}) {
        auto over = engine::Sprite::create(std::string("garage/static/library_door/") + k + ".png");
        over->setPosition({s.width / 2 + 85, s.height / 2 - 20});
        addChild(over);
    }
}

void Labyrinth_gate::loadLabyrinth() {
    loadWorld();
    createLabyrinth();
    loadBallBody();
    judgeScreen();
    auto door = _doorway.lock();
    // A solved maze keeps its walls and a ball that can be dragged, but gets no star body, so it
    // cannot be won again. A door that is gone counts as unsolved here.
    if (door && door->_isActive == 2) return;
    loadArrow();
    loadStart();
}

void Labyrinth_gate::loadWorld() {
    _world = std::make_unique<engine::PhysicsWorld>(engine::Vec2{0, 0}, false);
    // The outline has a second use: onTouchBegan2 passes it as the fixed body of the mouse joint.
    _edge = _world->createEdgeChain(kBoundary, true);
}

void Labyrinth_gate::createLabyrinth() {
    for (const LabyrinthConfig::Row& row : LabyrinthConfig::rows()) {
        engine::PhysicsBodyDef def;
        def.type = engine::PhysicsBodyDef::Type::Static;
        def.point = row.point;
        // No node is set on a wall body; contactCallback relies on this to tell walls from the
        // star.
        def.shapes = {row.shape};
        _world->createBody(def);
    }
}

void Labyrinth_gate::loadBallBody() {
    _ball = engine::Sprite::create(kBall);
    _ball->setPosition(_ballIniPos);
    addChild(_ball, 10);
    _arrow = engine::Sprite::create(kBallArrow);
    _arrow->setPosition(_ballIniPos + kBallArrowOffset);
    addChild(_arrow, 10);
    // The moves of +5 and -5 cancel out, so the arrow bobs without drifting from its place over
    // the ball.
    zk::A::cycle({{"union", {"fadeTo", 0.5, 100}, {"moveBy", 0.5, engine::Vec2{0, 5}}},
                  {"union", {"fadeTo", 0.5, 255}, {"moveBy", 0.5, engine::Vec2{0, -5}}}})
        .at(_arrow);

    engine::PhysicsBodyDef def;
    def.point = _ball->getPosition();
    def.shapes = {engine::PhysicsShape::circle(kBallRadius, kBallOffset)};
    // Ties the sprite to the body, so that the world's sync moves the picture and contacts with
    // the ball carry a node.
    def.node = _ball;
    def.density = 1;
    def.restitution = 1;
    def.linearDamping = 1.5;
    def.angularDamping = 3;
    _ballBody = _world->createBody(def);
}

void Labyrinth_gate::judgeScreen() {
    std::weak_ptr<Labyrinth_gate> weak = weakOf(this);
    _judgeScreenAct = zk::A::cycle({{"delay", kScreenTest}, {"fn", [weak] {
                                        if (auto self = weak.lock()) self->judgeScreenOnce();
                                    }}})
                          .at(this);
}

void Labyrinth_gate::judgeScreenOnce() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    // With a screen width of 1000, a root x of -2500 gives -3500 and the maze runs; -2400 gives
    // -3400 and it stops.
    if (root->getPositionX() - zk::V::w() < kRunBelow) openTick();
    else closeTick();
}

void Labyrinth_gate::openTick() {
    // The screen test asks about 30 times a second, so only a change of state may schedule the
    // tick.
    if (_status == kOn) return;
    _status = kOn;
    std::weak_ptr<Labyrinth_gate> weak = weakOf(this);
    schedule(
        [weak](double) {
            if (auto self = weak.lock()) self->tick();
        },
        kTickKey);
    openContactListener();
}

void Labyrinth_gate::closeTick() {
    // _status starts as kOff, so the first tests out of view end here and do not store a ball
    // place.
    if (_status == kOff) return;
    _status = kOff;
    unschedule(kTickKey);
    // The ball stops where it is until the maze runs again: its place is stored now.
    if (auto door = _doorway.lock()) door->storeBallPos();
    closeContactListener();
}

void Labyrinth_gate::openContactListener() {
    // _won keeps the listener closed when a maze solved in this visit scrolls out of view and
    // back.
    if (_contactListener || !_world || _won) return;
    _contactListener = true;
    std::weak_ptr<Labyrinth_gate> weak = weakOf(this);
    _world->openContactListener([weak](const engine::PhysicsContact& c) {
        if (auto self = weak.lock()) self->contactCallback(c);
    });
}

void Labyrinth_gate::closeContactListener() {
    if (!_contactListener) return;
    _contactListener = false;
    if (_world) _world->closeContactListener();
}

void Labyrinth_gate::tick() {
    if (!_world || !_ball || !_ball->getParent()) return;
    _world->step();  // the world's sync moves the ball and star sprites and removes a won star
    // Contact callbacks run inside the step, so the world is looked at again before its results
    // are used.
    if (!_world) return;
    if (auto door = _doorway.lock(); door && _ballBody && _ballBody->isAlive())
        door->updateBallPos(_ball->getPosition());
}

engine::Vec2 Labyrinth_gate::ballWorldPos() const { return convertToWorldSpace(_ball->getPosition()); }

bool Labyrinth_gate::onTouchBegan2(double x, double y) {
    if (!_world || !_ball || !_ballBody || !_ballBody->isAlive()) return false;
    const engine::Vec2 ball = ballWorldPos();
    // Measured in world points, like the touch: a finger 48 across and 64 up is exactly 80 away
    // and still grabs the ball.
    if (std::hypot(ball.x - x, ball.y - y) > kGrabDistance) return false;
    _isTouch = true;
    clickFeedback();
    // Drops a joint left from an earlier touch, so that two joints never pull the ball at once.
    if (_joint) _world->destroyJoint(_joint);
    _joint = _world->createMouseJoint(_edge, _ballBody, convertToNodeSpace({x, y}), kJointForce, true);
    return true;
}

void Labyrinth_gate::onTouchMoved2(double x, double y) {
    if (!_isTouch || !_joint) return;
    // Only the joint's target moves; the ball follows by force during the steps, so walls can
    // still hold it back.
    _joint->setTarget(convertToNodeSpace({x, y}));
}

void Labyrinth_gate::onTouchEnded2(double, double) {
    if (!_isTouch) return;
    _isTouch = false;
    if (_world && _joint) _world->destroyJoint(_joint);
    _joint.reset();
}

void Labyrinth_gate::clickFeedback() {
    zk::Analytics::instance().event("garage_labyrinth_ball_touched");
    removeGuideArrow();
    // Ends a pulse still running from an earlier grab; the absolute scales below then bring the
    // ball back to 1.0.
    _ball->stopAllActions();
    zk::A::at(_ball, {{"scaleTo", 0.2, 1.1}, {"scaleTo", 0.2, 1.0}});
    zk::soundEffect().play(kGrabSound);
}

void Labyrinth_gate::removeGuideArrow() {
    if (!_arrow) return;
    _arrow->stopAllActions();
    zk::A::at(_arrow, {{"fadeOut", 0.5}, {"remove"}});
    // Lets go at once, so a second grab returns early above, while the parent keeps the sprite
    // until its fade ends.
    _arrow.reset();
}

void Labyrinth_gate::loadStartActive() {
    auto door = _doorway.lock();
    if (!door || door->_startActive != 2 || _activeStar) return;
    _activeStar = engine::Sprite::create(kActiveStar);
    _activeStar->setPosition(kActiveStarPoint);
    _activeStar->setScale(kActiveStarScale);
    addChild(_activeStar);
}

void Labyrinth_gate::loadArrow() {
    std::weak_ptr<Labyrinth_gate> weak = weakOf(this);
    auto group = [weak](engine::Vec2 at) {
        auto self = weak.lock();
        if (!self) return;
        for (int i = 0; i < 2; ++i) {
            auto arrow = engine::Sprite::create(kRouteArrow);
            arrow->setAnchorPoint({0, 0.5});
            arrow->setScale(0.8);
            // The first group's arrows lie at x 270 and 300, and the second starts to pulse one
            // second after the first.
            arrow->setPosition(at + engine::Vec2{30.0 * i, 0});
            self->addChild(arrow);
            self->_arrowTab.push_back(arrow);
            zk::A::at(arrow, {{"delay", 1.0 * i},
                              {"cycle",
                               {"union", {"scaleTo", 1, 0.85}, {"fadeTo", 1, 100}},
                               {"union", {"scaleTo", 1, 0.8}, {"fadeIn", 1}}}});
        }
    };
    group({270, 125});
    zk::A::at(this, {{"delay", 0.2}, {"fn", [group] { group({745, 195}); }}});
}

void Labyrinth_gate::loadStart() {
    _star = engine::Sprite::create(kStar);
    _star->setPosition(kStarPoint);
    addChild(_star);
    // scaleTo 1.0 resets the size each round, so the relative shrink by 0.9 does not add up.
    zk::A::cycle({{"scaleBy", 1, 0.9}, {"scaleTo", 1, 1.0}}).at(_star);
    engine::PhysicsBodyDef def;
    def.type = engine::PhysicsBodyDef::Type::Static;
    def.point = kStarPoint;
    def.shapes = {engine::PhysicsShape::circle(kStarRadius)};
    def.node = _star;
    _starBody = _world->createBody(def);
    // A sensor reports the touch without pushing the ball away.
    if (_starBody) _starBody->setSensor(true);
}

void Labyrinth_gate::contactCallback(const engine::PhysicsContact& c) {
    if (!c.bodyA || !c.bodyB || !c.nodeA || !c.nodeB) return;  // the ball against a wall
    if (_won) return;
    contactStarEvent();
}

// Inside the step. The star item is made and saved before the solved flag is stored, so
// that a solved maze never stands without its star.
void Labyrinth_gate::contactStarEvent() {
    // Set first, so a further contact in the same step is ignored and the star is not given twice.
    _won = true;
    zk::Analytics::instance().event("garage_labyrinth_solved");
    removeArrows();
    closeContactListener();
    // The world is in the middle of its step, so the body is only marked here and goes at the
    // sync.
    if (_starBody) _starBody->markForRemoval();
    loadStartNode();
    zk::ST().setNumber(kSolvedKey, 2);
}

void Labyrinth_gate::removeArrows() {
    for (const auto& a : _arrowTab) {
        a->stopAllActions();
        zk::A::at(a, {{"fadeOut", 1}, {"remove"}});
    }
    _arrowTab.clear();
}

void Labyrinth_gate::loadStartNode() {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::WorldRoot* root = zt.rootNode();
    if (!root || !_star) return;
    const engine::Vec2 p = root->convertToNodeSpace(convertToWorldSpace(_star->getPosition()));
    common::Tool::createParticle(kBurstParticle, root)->setPosition(p);
    getEffect(*root, p);
    const double h = _star->getContentSize().height;
    // The item starts half a star's height below the burst: with h 40 and p.y 200 its y is 180.
    auto record = common::Record::make("D_star", {{"position", {p.x, p.y - h / 2}}, {"tag", 1}});
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(zt.loadUI(record, root));
    if (!item) return;
    zt.pickNode(*item);
    if (auto door = _doorway.lock()) door->placeFloor(*item);
}

void Labyrinth_gate::getEffect(engine::Node& root, engine::Vec2 p) {
    zk::soundEffect().play(kBurstSound);
    const std::string dir = "garage/static/library_door/action/";
    auto ring = engine::Sprite::create(dir + "ring/1_1.png");
    ring->setPosition(p + engine::Vec2{2, 0});
    ring->setScale(0.5);
    root.addChild(ring, 999);
    zk::A::at(ring, {{"union", {"image", dir + "ring/1_", 6, 0.1}, {"fadeOut", kBurstTime}}, {"remove"}});
    auto glow = engine::Sprite::create(dir + "light.png");
    glow->setPosition(p);
    glow->setScale(0.5);
    root.addChild(glow);
    zk::A::at(glow, {{"union", {"scaleBy", kBurstTime, 1.4}, {"fadeOut", kBurstTime}}, {"remove"}});
    for (int k = 1; k <= 8; ++k) {
        auto ray = engine::Sprite::create(dir + "line.png");
        ray->setAnchorPoint({0.5, 0});
        ray->setPosition(p);
        // Eight rays, 45 degrees apart. For k = 3 deg is -90, so sin is -1 and cos 0, and the ray
        // flies 60 points to the left, the way it is turned.
        const double deg = -45.0 * (k - 1);
        ray->setRotation(deg);
        root.addChild(ray);
        const double r = deg * std::numbers::pi / 180;
        zk::A::at(ray, {{"union",
                         {"moveBy", kBurstTime, engine::Vec2{std::sin(r) * 60, std::cos(r) * 60}},
                         {"scaleBy", kBurstTime, 1.0, 0.5},
                         {"fadeOut", kBurstTime}},
                        {"remove"}});
    }
}

void Labyrinth_gate::destroyWorld() {
    // The tick stops and the joint is released before the world goes. With _world empty,
    // onTouchBegan2 refuses touches and tick returns at once.
    unschedule(kTickKey);
    _status = kOff;
    _isTouch = false;
    _joint.reset();
    if (!_world) return;
    closeContactListener();
    _world.reset();
}

void Labyrinth_gate::onExitTransitionDidStart() {
    destroyWorld();
    engine::Sprite::onExitTransitionDidStart();
}

}  // namespace korvel_garage
