#pragma once

#include <cairo.h>

namespace engine {

// The water-surface wave: a picture cut into columns one pixel wide, each moved up or
// down by a sine that travels along the picture.
//
// Column x (of w) moves up by
//     amplitude * sin(2 pi * waves * (x + 0.5) / w - phase) + offset
// pixels, with fractions blended between the two nearest rows. The result is `pad`
// rows taller than the picture at the top and at the bottom, so nothing is cut off.
class WaveWarp {
public:
    struct Shape {
        double amplitude = 0;  // pixels
        double waves = 1;      // whole sine periods across the picture
        double phase = 0;      // radians; growing phase moves the crests right
        double offset = 0;     // pixels, the whole picture up
    };

    // The rows added above and below the picture for this shape.
    static int padFor(const Shape& shape);
    // A new ARGB32 surface of width w and height h + 2 * padFor(shape); the caller
    // destroys it. nullptr for an unusable source.
    static cairo_surface_t* warp(cairo_surface_t* source, const Shape& shape);
};

}  // namespace engine
