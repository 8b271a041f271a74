#pragma once

#include <cairo.h>

#include <vector>

#include "engine/math/PixelBox.h"
#include "engine/render/DrawOp.h"

namespace engine {

// Paints a frame's steps onto one horizontal band of an ARGB32 image surface.
//
// The band is a surface of its own over the target's rows (same pixel memory), so bands
// painted at the same time on different threads share no Cairo object but the read-only
// pictures. Every step's pixels depend only on the step and on what is under them, never
// on where the band starts, so any split into bands gives the same picture as one band.
// A clip's stencil is drawn straight into an A8 mask over the part of its box inside
// the band; steps that cannot reach the band are skipped.
class BandPainter {
public:
    // target: flushed ARGB32 image surface; rows y0 <= y < y1 are painted.
    BandPainter(cairo_surface_t* target, int y0, int y1);
    ~BandPainter();
    BandPainter(const BandPainter&) = delete;
    BandPainter& operator=(const BandPainter&) = delete;

    void paint(const std::vector<DrawOp>& ops);

private:
    struct Target {
        cairo_t* cr = nullptr;
        bool stencil = false;
    };
    struct Clip {
        cairo_surface_t* mask = nullptr;
        PixelBox box;
        double threshold = 1;
        bool inverted = false;
    };

    void step(const DrawOp& op);
    void beginClip(const DrawOp& op);
    void beginContent(const DrawOp& op);
    void endClip();

    cairo_surface_t* _band = nullptr;
    PixelBox _bandBox;
    std::vector<Target> _targets;
    std::vector<Clip> _clips;
};

}  // namespace engine
