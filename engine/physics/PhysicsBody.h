#pragma once

#include <memory>

#include "engine/Node.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// A handle on one body of a PhysicsWorld. The world owns the body; the handle stays
// safe after the body or the world is gone: it is then not alive, its calls do
// nothing and it answers the place it had last.
class PhysicsBody : public std::enable_shared_from_this<PhysicsBody> {
public:
    PhysicsBody() = default;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    bool isAlive() const { return _body != nullptr; }
    bool isStatic() const;
    // The body's origin in maze units, and its angle in radians (counter-clockwise).
    Vec2 getPosition() const;
    double getAngle() const;
    // Units per second.
    Vec2 getLinearVelocity() const;

    // Makes every fixture of the body a sensor: it reports contacts and stops nothing.
    void setSensor(bool on);
    bool isSensor() const;

    // The node the world keeps at the body's place; nullptr when none or gone.
    NodePtr getNode() const { return _node.lock(); }

    // The body and its node go in the sync after the next step (safe inside the
    // contact listener).
    void markForRemoval() { _marked = true; }
    bool isMarkedForRemoval() const { return _marked; }

private:
    friend class PhysicsWorld;

    b2Body* _body = nullptr;
    WeakNodePtr _node;
    bool _marked = false;
    Vec2 _lastPosition;
    double _lastAngle = 0;
};

using PhysicsBodyPtr = std::shared_ptr<PhysicsBody>;

}  // namespace engine
