#pragma once

#include "engine/Node.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

// What the contact listener is told when two fixtures begin to touch. Any body or node
// may be missing (nullptr): a body without a node, or a node that is gone.
struct PhysicsContact {
    PhysicsBodyPtr bodyA;
    PhysicsBodyPtr bodyB;
    NodePtr nodeA;
    NodePtr nodeB;
    bool sensorA = false;  // the fixture of A that touched is a sensor
    bool sensorB = false;
};

}  // namespace engine
