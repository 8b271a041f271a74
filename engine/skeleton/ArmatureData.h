#pragma once

#include <string>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// The description of one skeleton, written in code: its bones and its movements.
struct ArmatureData {
    struct BoneData {
        std::string name;
        std::string parent;  // "" = on the armature itself
        Vec2 position;       // in the parent bone's (or the armature's) space
        Size size;           // the bone's display box
    };
    struct MovementData {
        std::string name;
        double duration = 1;  // seconds at speed 1
        bool loop = false;
    };

    std::string name;
    Size size;  // the armature's box (taps are tested against it)
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
};

}  // namespace engine
