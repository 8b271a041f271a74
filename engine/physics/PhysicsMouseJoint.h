#pragma once

#include <memory>

#include "engine/math/Vec2.h"

class b2MouseJoint;

namespace engine {

class PhysicsWorld;

// A handle on a mouse joint: a spring that pulls a body towards a target point. It
// stops being alive when the world destroys it, when either body goes, or when the
// world goes; its calls then do nothing.
class PhysicsMouseJoint {
public:
    PhysicsMouseJoint() = default;
    PhysicsMouseJoint(const PhysicsMouseJoint&) = delete;
    PhysicsMouseJoint& operator=(const PhysicsMouseJoint&) = delete;

    bool isAlive() const { return _joint != nullptr; }
    // The target in maze units; moving it wakes the body.
    void setTarget(const Vec2& target);
    Vec2 getTarget() const;

private:
    friend class PhysicsWorld;
    b2MouseJoint* _joint = nullptr;
};

using PhysicsMouseJointPtr = std::shared_ptr<PhysicsMouseJoint>;

}  // namespace engine
