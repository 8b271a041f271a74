#pragma once

#include <cairo.h>

#include <vector>

#include "engine/math/PixelBox.h"
#include "engine/math/Vec2.h"

namespace engine {

// One drawing step of a frame, resolved when the tree is visited: the full matrix from
// the step's own space to the target's pixels, the source colour or picture, and the
// pixels it can touch. A frame is a list of these, painted band by band.
struct DrawOp {
    enum class Kind {
        Clear,        // the whole target to `color`, replacing what is there
        Screen,       // `color` over the whole target
        Fill,         // `rect` in `color`
        Picture,      // `source` through `matrix`, cut to `rect` when `clipToRect`, and to
                      // the polygon `points` (the source's space) when there are any
        Polyline,     // a line through `points`
        Polygon,      // a filled polygon through `points`
        Circle,       // a filled circle
        ClipBegin,    // the stencil of a clip starts; its ink lies inside `box`
        ClipContent,  // the stencil is done; the content shows inside `box` only
        ClipEnd,      // the content is masked by the stencil
    };

    Kind kind = Kind::Fill;
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    double r = 0, g = 0, b = 0, a = 1;  // source colour (not premultiplied)
    double alpha = 1;                   // a picture's opacity
    // How a picture meets the pixels under it: OVER, or DEST_OUT for an erasing sprite.
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
    cairo_surface_t* source = nullptr;  // a picture's pixels, one reference owned by the frame
    cairo_filter_t filter = CAIRO_FILTER_BILINEAR;
    cairo_extend_t extend = CAIRO_EXTEND_NONE;
    bool clipToRect = false;
    double x = 0, y = 0, w = 0, h = 0;  // a rectangle in the step's space
    std::vector<Vec2> points;
    double lineWidth = 0;
    bool closed = false;
    bool roundEnds = false;
    double threshold = 1;  // a clip's alpha threshold
    bool inverted = false;
    PixelBox box;          // the pixels the step can change
    // A filtered picture: before the bands are painted, `source` is filtered once into
    // a copy covering `area`, which the bands then copy unfiltered. (Filtering in each
    // band separately would not give quite the same pixels: Cairo rounds a picture's
    // placement relative to the area being painted.)
    bool prepare = false;
    PixelBox area;
    // When set, the copy is made into this surface (`area`'s size, one reference owned
    // by the frame): a kept copy the frame makes for later frames too.
    cairo_surface_t* fillInto = nullptr;
};

// Makes a picture step's source cr's source, filtered and extended as the step says,
// and cuts cr to the step's rectangle when it asks (both in cr's current space).
inline void usePictureOf(cairo_t* cr, const DrawOp& op) {
    cairo_set_source_surface(cr, op.source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), op.filter);
    cairo_pattern_set_extend(cairo_get_source(cr), op.extend);
    if (op.clipToRect) {
        cairo_rectangle(cr, op.x, op.y, op.w, op.h);
        cairo_clip(cr);
    }
}

}  // namespace engine
