#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsBodyDef.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsMouseJoint.h"

namespace engine {

// A 2D rigid-body world over Box2D, in maze units (kUnitsPerMetre units make one metre).
//
// step() is one fixed step of 1/60 s with 8 velocity and 8 position iterations,
// followed by the work that must not happen inside it, in this order: contact
// listener changes made during the step, joints and bodies destroyed during it, and
// the sync: every body marked for removal is destroyed and its node removed from its
// parent; every other body with a live node moves that node to the body's place,
// rotation = minus the body's angle in degrees. Nothing moves between steps: a world
// left unstepped keeps its velocities.
//
// The contact listener is told of every begin-contact during a step, with the bodies
// and their nodes. Inside it the world is locked: no body or joint can be created
// (refused with a log line); destroyBody, destroyJoint, markForRemoval and closing or
// opening the listener are safe and take effect when the step ends, except that a
// listener closed inside the callback is told nothing more at once. An exception
// escaping the listener goes to the error handler and the step goes on.
//
// Handles (bodies, joints) never dangle: once Box2D's object is gone they are dead.
// The world must not be destroyed from inside its own listener.
class PhysicsWorld : private b2ContactListener, private b2DestructionListener {
public:
    static constexpr double kUnitsPerMetre = 32;
    static constexpr double kTimeStep = 1.0 / 60.0;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 8;
    // The mouse joint's spring: frequency and damping ratio for b2LinearStiffness.
    static constexpr double kJointFrequencyHz = 5;
    static constexpr double kJointDampingRatio = 0.7;

    using ContactListener = std::function<void(const PhysicsContact&)>;

    // gravity in metres per second squared; allowSleeping false keeps every body awake.
    explicit PhysicsWorld(Vec2 gravity = {0, 0}, bool allowSleeping = false);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A static body of two-sided edges through the points (and back to the first when
    // closed). Fewer than two distinct points: nullptr with a warning.
    PhysicsBodyPtr createEdgeChain(const std::vector<Vec2>& points, bool closed);
    // nullptr (with a log line) while the world is locked; shapes with a size that is
    // not a positive number are skipped with a warning.
    PhysicsBodyPtr createBody(const PhysicsBodyDef& def);
    // Destroys the body (not its node) now, or right after the step when called inside it.
    void destroyBody(const PhysicsBodyPtr& body);
    // The bodies in the order they were made.
    const std::vector<PhysicsBodyPtr>& getBodies() const { return _bodies; }

    // Grabs body at the point target (maze units; the touch point): from then on that
    // point of the body is pulled towards the joint's target, moved with setTarget, with
    // at most maxForce newtons. ground is the static body the joint hangs from. nullptr
    // (with a log line) when a body is missing or dead, or while the world is locked.
    PhysicsMouseJointPtr createMouseJoint(const PhysicsBodyPtr& ground, const PhysicsBodyPtr& body, Vec2 target,
                                          double maxForce, bool collideConnected);
    void destroyJoint(const PhysicsMouseJointPtr& joint);

    // Opens the listener (or replaces its function); an empty function closes it.
    void openContactListener(ContactListener listener);
    void closeContactListener();
    // Whether the listener is open, counting a change made during the running step.
    bool isContactListenerOpen() const;

    void step();
    bool isStepping() const { return _stepping; }

    static b2Vec2 toMetres(const Vec2& units);
    static Vec2 toUnits(const b2Vec2& metres);

private:
    void BeginContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void destroyNow(const PhysicsBodyPtr& body);
    void destroyJointNow(const PhysicsMouseJointPtr& joint);
    void finishStep();
    void sync();
    PhysicsBodyPtr adopt(b2Body* body, const WeakNodePtr& node);

    std::unique_ptr<b2World> _world;
    bool _allowSleeping;
    std::vector<PhysicsBodyPtr> _bodies;
    std::vector<PhysicsMouseJointPtr> _joints;

    ContactListener _listener;
    bool _listenerOpen = false;
    std::optional<ContactListener> _pendingListener;  // set during a step, applied after

    bool _stepping = false;
    std::vector<PhysicsBodyPtr> _pendingBodyDestroys;
    std::vector<PhysicsMouseJointPtr> _pendingJointDestroys;
};

}  // namespace engine
