#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

// What PhysicsWorld::createBody makes. Values left alone are the physics engine's
// defaults (friction 0.2, no density, no bounce, no damping).
struct PhysicsBodyDef {
    enum class Type { Static, Dynamic };

    Type type = Type::Dynamic;
    Vec2 point;                        // the body's origin, maze units
    std::vector<PhysicsShape> shapes;  // each becomes a fixture with the values below
    WeakNodePtr node;                  // the node the world keeps at the body's place
    double density = 0;
    double friction = 0.2;
    double restitution = 0;
    double linearDamping = 0;
    double angularDamping = 0;
    // Continuous collision against moving bodies too (static ones always have it).
    bool bullet = false;
};

}  // namespace engine
