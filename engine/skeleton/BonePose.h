#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// Where a movement puts a bone, relative to its rest pose: an offset of the joint in the
// bone's rest space, a turn added to the rest turn, a scale that multiplies the rest
// scale and an opacity (0..255) that multiplies the bone's own. The default is the rest
// pose itself.
struct BonePose {
    Vec2 offset;
    double rotation = 0;
    double scaleX = 1, scaleY = 1;
    double opacity = 255;

    // The pose a share t (0..1) of the way from a to b.
    static BonePose between(const BonePose& a, const BonePose& b, double t) {
        auto mix = [t](double from, double to) { return from + (to - from) * t; };
        return {{mix(a.offset.x, b.offset.x), mix(a.offset.y, b.offset.y)},
                mix(a.rotation, b.rotation),
                mix(a.scaleX, b.scaleX),
                mix(a.scaleY, b.scaleY),
                mix(a.opacity, b.opacity)};
    }
    bool operator==(const BonePose&) const = default;
};

}  // namespace engine
