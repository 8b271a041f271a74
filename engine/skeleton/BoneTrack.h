#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/skeleton/BonePose.h"

namespace engine {

// The keyframes of one bone in one movement, one list per channel (position, rotation,
// scale, opacity). Between two keys of a channel the value goes from the one to the
// other along the easing the first key names (linear by default); before the first key
// it holds the first value, after the last key the last. A channel without keys stays
// at the rest pose. Keys are in time order; two keys at the same time make a jump.
class BoneTrack {
public:
    enum class Channel { Position, Rotation, Scale, Opacity };
    static constexpr int kChannels = 4;

    struct Key {
        double time = 0;  // seconds into the movement
        double a = 0;     // x, the turn, x scale or the opacity
        double b = 0;     // y or y scale (unused for rotation and opacity)
        Easing ease;      // the way to the next key
    };

    BoneTrack() = default;
    explicit BoneTrack(std::string bone) : _bone(std::move(bone)) {}

    const std::string& bone() const { return _bone; }
    std::vector<Key>& keys(Channel c) { return _keys[static_cast<std::size_t>(c)]; }
    const std::vector<Key>& keys(Channel c) const { return _keys[static_cast<std::size_t>(c)]; }

    // The pose at t seconds into the movement.
    BonePose sample(double t) const;

private:
    std::string _bone;
    std::array<std::vector<Key>, kChannels> _keys;
};

}  // namespace engine
