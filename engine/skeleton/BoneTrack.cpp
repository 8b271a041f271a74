#include "engine/skeleton/BoneTrack.h"

#include <algorithm>

namespace engine {
namespace {

struct Pair {
    double a, b;
};

// The channel's value at t; rest when it has no keys.
Pair valueAt(const std::vector<BoneTrack::Key>& keys, double t, Pair rest) {
    if (keys.empty()) return rest;
    if (t <= keys.front().time) return {keys.front().a, keys.front().b};
    // The first key after t: the segment runs from the one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const BoneTrack::Key& k) { return time < k.time; });
    if (next == keys.end()) return {keys.back().a, keys.back().b};
    const BoneTrack::Key& from = *(next - 1);
    const double span = next->time - from.time;
    const double p = span > 0 ? from.ease.apply((t - from.time) / span) : 1;
    return {from.a + (next->a - from.a) * p, from.b + (next->b - from.b) * p};
}

}  // namespace

BonePose BoneTrack::sample(double t) const {
    BonePose pose;
    const Pair at = valueAt(keys(Channel::Position), t, {0, 0});
    pose.offset = {at.a, at.b};
    pose.rotation = valueAt(keys(Channel::Rotation), t, {0, 0}).a;
    const Pair scale = valueAt(keys(Channel::Scale), t, {1, 1});
    pose.scaleX = scale.a;
    pose.scaleY = scale.b;
    pose.opacity = std::clamp(valueAt(keys(Channel::Opacity), t, {255, 0}).a, 0.0, 255.0);
    return pose;
}

}  // namespace engine
