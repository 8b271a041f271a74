/*
 * Moves and reads a mouse joint's target, converting between maze units and metres; a dead handle
 * answers a default Vec2.
 */
#include "engine/physics/PhysicsMouseJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsMouseJoint::setTarget(const Vec2& target) {
    if (_joint) _joint->SetTarget(PhysicsWorld::toMetres(target));
}

Vec2 PhysicsMouseJoint::getTarget() const { return _joint ? PhysicsWorld::toUnits(_joint->GetTarget()) : Vec2{}; }

}  // namespace engine
