#pragma once

#include <string>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/skeleton/BoneTrack.h"

namespace engine {

// The description of one skeleton: its bones in their rest pose and its movements. It is
// read from a skeleton file (ArmatureFile) or written in code by tests.
struct ArmatureData {
    struct BoneData {
        std::string name;
        std::string parent;  // "" = on the armature itself; else a bone listed before
        // The rest pose: where the bone's joint sits in its parent bone's (or the
        // armature's) space, and the turn, scale and opacity it has there.
        Vec2 position;
        double rotation = 0;  // degrees, clockwise
        double scaleX = 1, scaleY = 1;
        int opacity = 255;
        // Draw order among the bones of the same parent (the parent's own picture is at
        // 0: below 0 draws behind it). Equal values keep the order of the list.
        double z = 1;
        // The bone's picture ("" = a bare joint that draws nothing and takes no taps),
        // its centre at displayAt in the bone's own space.
        std::string picture;
        Vec2 displayAt;
    };
    struct MovementData {
        std::string name;
        double duration = 1;  // seconds at speed 1
        int loop = 1;         // passes before it completes; 0 = for ever
        // Seconds (on the movement's clock) over which it takes over from the pose the
        // bones had when it was played; 0 = at once.
        double fadeIn = 0;
        std::vector<BoneTrack> tracks;  // at most one per bone
    };

    std::string name;
    Size size;  // the skeleton's box in the armature's space
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
};

}  // namespace engine
