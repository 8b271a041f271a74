#pragma once

#include <cairo.h>

namespace engine {

// ARGB32 image surfaces whose pixels lie on pages of their own, mapped from the system
// and handed back to it when the surface goes, whichever thread lets it go. For pixels
// that are kept a while and then let go (decoded pictures, kept filtered copies): left
// to malloc, large buffers freed from location to location stay in the heaps, and the
// process grows. Buffers made and freed every frame are better left to malloc, which
// reuses them without touching the system.
class PixelPages {
public:
    // A new surface of width x height, cleared; when no pages can be mapped, an ordinary
    // image surface (check its status as for cairo_image_surface_create).
    static cairo_surface_t* create(int width, int height);
};

}  // namespace engine
