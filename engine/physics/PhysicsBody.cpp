/*
 * Answers queries about a Box2D body through a handle whose _body pointer PhysicsWorld clears when
 * the body goes. Position and angle then come from the values saved just before that.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool PhysicsBody::isStatic() const { return _body && _body->GetType() == b2_staticBody; }

Vec2 PhysicsBody::getPosition() const { return _body ? PhysicsWorld::toUnits(_body->GetPosition()) : _lastPosition; }

double PhysicsBody::getAngle() const { return _body ? _body->GetAngle() : _lastAngle; }

Vec2 PhysicsBody::getLinearVelocity() const {
    return _body ? PhysicsWorld::toUnits(_body->GetLinearVelocity()) : Vec2{};
}

void PhysicsBody::setSensor(bool on) {
    if (!_body) return;
    for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
}

bool PhysicsBody::isSensor() const {
    // Without this test a body with no fixtures would pass the loop and count as a sensor.
    if (!_body || !_body->GetFixtureList()) return false;
    for (const b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return false;
    return true;
}

}  // namespace engine
