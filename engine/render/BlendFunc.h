#pragma once

namespace engine {

// How a sprite's picture is combined with what lies under it: a source factor and a
// destination factor, as in result = source × src + destination × dst (colours
// premultiplied by their alpha).
//
// Two pairs are drawn as such: the normal one (one, one minus source alpha: the picture
// over what is there) and the erasing one (zero, one minus source alpha: nothing of the
// picture is added and what is there loses alpha where the picture is opaque, Cairo's
// DEST_OUT). Any other pair is drawn normally.
struct BlendFunc {
    enum class Factor { Zero, One, SrcAlpha, OneMinusSrcAlpha };
    Factor src = Factor::One;
    Factor dst = Factor::OneMinusSrcAlpha;

    static constexpr BlendFunc normal() { return {Factor::One, Factor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc erase() { return {Factor::Zero, Factor::OneMinusSrcAlpha}; }

    constexpr bool erases() const { return src == Factor::Zero && dst == Factor::OneMinusSrcAlpha; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

}  // namespace engine
