/*
 * Wraps a Box2D world that works in metres behind handles that work in maze units. Each body or
 * joint made here gets a shared handle, kept in _bodies or _joints, and Box2D's user data points
 * back at it. step() advances the simulation, during which BeginContact() calls the listener;
 * destroy requests and listener changes made meanwhile are queued, finishStep() applies them, and
 * sync() then moves the nodes to their bodies. Every path that frees a Box2D object clears the
 * handle's raw pointer, which is what makes a handle not alive.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ErrorHandler.h"
#include "engine/Log.h"

namespace engine {
namespace {

// NaN and infinity fail as well as zero and negative sizes.
bool positive(double v) { return std::isfinite(v) && v > 0; }

// The user data is a plain address that owns nothing. It stays valid because _bodies holds the
// handle for as long as the Box2D body exists.
PhysicsBody* handleOf(b2Body* body) {
    return body ? reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer) : nullptr;
}

PhysicsBodyPtr sharedHandleOf(b2Fixture* fixture) {
    PhysicsBody* handle = fixture ? handleOf(fixture->GetBody()) : nullptr;
    return handle ? handle->shared_from_this() : nullptr;
}

}  // namespace

// Gravity goes to Box2D as given, without the unit conversion that positions get.
PhysicsWorld::PhysicsWorld(Vec2 gravity, bool allowSleeping)
    : _world(std::make_unique<b2World>(b2Vec2(static_cast<float>(gravity.x), static_cast<float>(gravity.y)))),
      _allowSleeping(allowSleeping) {
    _world->SetAllowSleeping(allowSleeping);
    _world->SetContactListener(this);
    _world->SetDestructionListener(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Box2D frees its objects without telling anyone: kill every handle first.
    for (auto& j : _joints) j->_joint = nullptr;
    // The place is saved while _body is still set, since getPosition() and getAngle() read the
    // live body only then.
    for (auto& b : _bodies) {
        b->_lastPosition = b->getPosition();
        b->_lastAngle = b->getAngle();
        b->_body = nullptr;
    }
    _world.reset();
}

b2Vec2 PhysicsWorld::toMetres(const Vec2& units) {
    return {static_cast<float>(units.x / kUnitsPerMetre), static_cast<float>(units.y / kUnitsPerMetre)};
}

Vec2 PhysicsWorld::toUnits(const b2Vec2& metres) { return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre}; }

PhysicsBodyPtr PhysicsWorld::adopt(b2Body* body, const WeakNodePtr& node) {
    auto handle = std::make_shared<PhysicsBody>();
    handle->_body = body;
    handle->_node = node;
    handle->_lastPosition = toUnits(body->GetPosition());
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(handle.get());
    _bodies.push_back(handle);
    return handle;
}

PhysicsBodyPtr PhysicsWorld::createEdgeChain(const std::vector<Vec2>& points, bool closed) {
    if (_world->IsLocked()) {
        Log::error("physics: an edge chain cannot be made during a step");
        return nullptr;
    }
    std::vector<std::pair<Vec2, Vec2>> segments;
    std::size_t n = points.size();
    // Four points give 4 edges when closed and 3 when open. Two points give one edge even when
    // closed, as the way back would repeat it, and an empty list is handled apart because n - 1
    // would wrap around.
    std::size_t count = closed && n > 2 ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % n];
        // Box2D needs edges of some length; a repeated point adds nothing.
        if (a.distance(b) >= b2_linearSlop * kUnitsPerMetre) segments.emplace_back(a, b);
    }
    // Checked before the body is created, so a failed call leaves nothing behind in the world.
    if (segments.empty()) {
        Log::warning("physics: an edge chain needs two distinct points");
        return nullptr;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    b2Body* body = _world->CreateBody(&def);
    for (const auto& [a, b] : segments) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(a), toMetres(b));
        body->CreateFixture(&edge, 0.0f);
    }
    return adopt(body, {});
}

PhysicsBodyPtr PhysicsWorld::createBody(const PhysicsBodyDef& def) {
    if (_world->IsLocked()) {
        Log::error("physics: a body cannot be made during a step");
        return nullptr;
    }
    b2BodyDef bd;
    bd.type = def.type == PhysicsBodyDef::Type::Static ? b2_staticBody : b2_dynamicBody;
    bd.position = toMetres(def.point);
    // With 0.0 as the first argument, max() turns NaN into 0 as well as negative values. The
    // damping and fixture values below rely on the same order.
    bd.linearDamping = static_cast<float>(std::max(0.0, def.linearDamping));
    bd.angularDamping = static_cast<float>(std::max(0.0, def.angularDamping));
    bd.bullet = def.bullet;
    bd.allowSleep = _allowSleeping;
    b2Body* body = _world->CreateBody(&bd);

    b2FixtureDef fd;
    fd.density = static_cast<float>(std::max(0.0, def.density));
    fd.friction = static_cast<float>(std::max(0.0, def.friction));
    fd.restitution = static_cast<float>(std::max(0.0, def.restitution));
    for (const PhysicsShape& s : def.shapes) {
        if (s.type == PhysicsShape::Type::Circle) {
            if (!positive(s.radius)) {
                Log::warning("physics: circle of radius " + std::to_string(s.radius) + " skipped");
                continue;
            }
            b2CircleShape circle;
            circle.m_radius = static_cast<float>(s.radius / kUnitsPerMetre);
            circle.m_p = toMetres(s.offset);
            // Pointing at a local is fine: CreateFixture() clones the shape before it goes out of
            // scope.
            fd.shape = &circle;
            body->CreateFixture(&fd);
        } else {
            if (!positive(s.width) || !positive(s.height)) {
                Log::warning("physics: box of " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                             " skipped");
                continue;
            }
            b2PolygonShape box;
            // SetAsBox() takes half extents, hence the division by 2: a box 10 units wide is
            // passed as 5 units, converted to metres.
            box.SetAsBox(static_cast<float>(s.width / 2 / kUnitsPerMetre),
                         static_cast<float>(s.height / 2 / kUnitsPerMetre), toMetres(s.offset), 0.0f);
            fd.shape = &box;
            body->CreateFixture(&fd);
        }
    }
    // Only a warning: the empty body is still adopted and returned, and it touches nothing.
    if (!body->GetFixtureList()) Log::warning("physics: a body was made without any shape");
    return adopt(body, def.node);
}

void PhysicsWorld::destroyBody(const PhysicsBodyPtr& body) {
    if (!body || !body->isAlive()) return;
    // Box2D cannot destroy bodies while it steps. The handle stays alive until finishStep(), and a
    // body queued twice is harmless because destroyNow() ignores one already gone.
    if (_stepping) {
        _pendingBodyDestroys.push_back(body);
        return;
    }
    destroyNow(body);
}

// Saves the last place, clears the handle and only then frees the body. finishStep() and sync()
// pass elements of their own vectors, not of _bodies, so the reference survives the erase at the
// end.
void PhysicsWorld::destroyNow(const PhysicsBodyPtr& body) {
    if (!body->_body) return;
    body->_lastPosition = body->getPosition();
    body->_lastAngle = body->getAngle();
    b2Body* raw = body->_body;
    body->_body = nullptr;
    _world->DestroyBody(raw);  // tells SayGoodbye about the joints it takes along
    std::erase(_bodies, body);
}

PhysicsMouseJointPtr PhysicsWorld::createMouseJoint(const PhysicsBodyPtr& ground, const PhysicsBodyPtr& body,
                                                    Vec2 target, double maxForce, bool collideConnected) {
    if (_world->IsLocked()) {
        Log::error("physics: a joint cannot be made during a step");
        return nullptr;
    }
    if (!ground || !ground->isAlive() || !body || !body->isAlive() || ground == body) {
        Log::warning("physics: a mouse joint needs two different live bodies");
        return nullptr;
    }
    b2MouseJointDef jd;
    jd.bodyA = ground->_body;
    jd.bodyB = body->_body;
    jd.target = toMetres(target);
    jd.maxForce = static_cast<float>(std::max(0.0, maxForce));
    jd.collideConnected = collideConnected;
    // Derives spring stiffness and damping from the masses of the two bodies, so bodyA and bodyB
    // have to be set in the definition first.
    b2LinearStiffness(jd.stiffness, jd.damping, static_cast<float>(kJointFrequencyHz),
                      static_cast<float>(kJointDampingRatio), jd.bodyA, jd.bodyB);
    auto handle = std::make_shared<PhysicsMouseJoint>();
    // Set before the joint is created, because Box2D copies it from the definition and
    // SayGoodbye() finds the handle through it.
    jd.userData.pointer = reinterpret_cast<uintptr_t>(handle.get());
    handle->_joint = static_cast<b2MouseJoint*>(_world->CreateJoint(&jd));
    // Creating a joint does not wake its bodies, and a sleeping body would not follow the target.
    body->_body->SetAwake(true);
    _joints.push_back(handle);
    return handle;
}

void PhysicsWorld::destroyJoint(const PhysicsMouseJointPtr& joint) {
    if (!joint || !joint->isAlive()) return;
    if (_stepping) {
        _pendingJointDestroys.push_back(joint);
        return;
    }
    destroyJointNow(joint);
}

void PhysicsWorld::destroyJointNow(const PhysicsMouseJointPtr& joint) {
    if (!joint->_joint) return;
    b2MouseJoint* raw = joint->_joint;
    // Cleared here by hand: Box2D calls SayGoodbye() for joints that go with a body, not for an
    // explicit DestroyJoint().
    joint->_joint = nullptr;
    _world->DestroyJoint(raw);
    std::erase(_joints, joint);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    auto* handle = reinterpret_cast<PhysicsMouseJoint*>(joint->GetUserData().pointer);
    if (!handle) return;
    // Cleared before the erase, which may release the last reference and free the handle.
    handle->_joint = nullptr;
    std::erase_if(_joints, [handle](const PhysicsMouseJointPtr& j) { return j.get() == handle; });
}

void PhysicsWorld::openContactListener(ContactListener listener) {
    // The listener may be the function now running, and assigning over it would destroy it in
    // mid-call. The last change queued in a step wins.
    if (_stepping) {
        _pendingListener = std::move(listener);
        return;
    }
    _listener = std::move(listener);
    _listenerOpen = static_cast<bool>(_listener);
}

void PhysicsWorld::closeContactListener() {
    // Takes effect at once, so later contacts of the same step are no longer reported.
    _listenerOpen = false;
    // The function may be the one running now: it is let go when the step ends.
    if (_stepping) _pendingListener = ContactListener{};
    else _listener = nullptr;
}

bool PhysicsWorld::isContactListenerOpen() const {
    // A queued change is answered as if already applied, so a listener opened during a step reads
    // as open although it gets its first contact in the next one.
    return _pendingListener ? static_cast<bool>(*_pendingListener) : _listenerOpen;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    if (!_listenerOpen || !_listener) return;
    PhysicsContact c;
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // The shared pointers in c keep both bodies' handles and nodes alive while the listener runs,
    // even if it drops its own references.
    c.bodyA = sharedHandleOf(a);
    c.bodyB = sharedHandleOf(b);
    c.nodeA = c.bodyA ? c.bodyA->getNode() : nullptr;
    c.nodeB = c.bodyB ? c.bodyB->getNode() : nullptr;
    c.sensorA = a && a->IsSensor();
    c.sensorB = b && b->IsSensor();
    // An exception must not unwind through Box2D: the world would stay locked.
    ErrorHandler::guard(DispatchKind::Update, c.nodeA ? c.nodeA.get() : c.nodeB.get(), [&] { _listener(c); });
}

void PhysicsWorld::step() {
    if (_stepping) {
        Log::warning("physics: step called during a step; ignored");
        return;
    }
    _stepping = true;
    _world->Step(static_cast<float>(kTimeStep), kVelocityIterations, kPositionIterations);
    // Cleared before the two calls below, so destroy requests from code that runs during sync()
    // are carried out at once instead of waiting for another step.
    _stepping = false;
    finishStep();
    sync();
}

void PhysicsWorld::finishStep() {
    if (_pendingListener) {
        _listener = std::move(*_pendingListener);
        _pendingListener.reset();
        _listenerOpen = static_cast<bool>(_listener);
    }
    // Joints go before bodies. A joint that was already taken along by its body has a null pointer
    // and is skipped.
    std::vector<PhysicsMouseJointPtr> joints = std::move(_pendingJointDestroys);
    _pendingJointDestroys.clear();
    for (auto& j : joints) destroyJointNow(j);
    std::vector<PhysicsBodyPtr> bodies = std::move(_pendingBodyDestroys);
    _pendingBodyDestroys.clear();
    for (auto& b : bodies) destroyNow(b);
}

void PhysicsWorld::sync() {
    // A copy: removing a node may run code that destroys other bodies.
    std::vector<PhysicsBodyPtr> bodies = _bodies;
    for (const auto& body : bodies) {
        // A body in the copy may have been destroyed by node code that ran earlier in this loop.
        if (!body->isAlive()) continue;
        if (body->isMarkedForRemoval()) {
            // The node is fetched first and held, then the body is destroyed, so code run by the
            // removal already finds the handle not alive.
            NodePtr node = body->getNode();
            destroyNow(body);
            if (node) node->removeFromParent(true);
            continue;
        }
        if (NodePtr node = body->getNode()) {
            node->setPosition(body->getPosition());
            // Radians become degrees with the sign flipped, as nodes turn the other way: a body at
            // pi/2 gives a rotation of -90.
            node->setRotation(-body->getAngle() * 180.0 / std::numbers::pi);
        }
    }
}

}  // namespace engine
