#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/math/PixelBox.h"

namespace engine {

// Filtered copies of pictures that are scaled, turned or between pixels and stay so.
//
// A picture drawn through the same matrix (up to a whole-pixel shift, as when the strip
// scrolls) two frames running is filtered once into a copy of the pixels it covers; from
// then on that copy is drawn unfiltered at its whole-pixel place, for a fraction of the
// work. The copy gives the pixels a fresh filtering gives but for rounding where the
// picture's edge or a shift meets the copy's own pixel grid: a few pixels of a picture
// can differ from a fresh draw by a shade. A copy unused for kFrames frames is let go, and so
// is one whose picture is let go (this cache alone holds its pixels then), at the end of
// the next frame; copies are made only while they hold less than kBudgetBytes in all.
//
// A copy covers the part of the picture that lies on screen or within a quarter of a
// screen of it, not the whole of a picture blown up far beyond the screen; when a scroll
// brings a part it does not cover on screen, it is made again. A new copy is handed to
// the caller to fill (lookup's `fill`), with the frame's other filtered copies, on the
// frame's threads; still it is work, so a frame makes them only up to kFrameBytes (at
// least one): the pictures on screen on entering a location are copied over the next
// frames, and are filtered as they are drawn until then.
class ResampleCache {
public:
    static constexpr std::uint64_t kFrames = 30;
    static constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
    static constexpr std::size_t kFrameBytes = std::size_t{4} << 20;

    ResampleCache() = default;
    ~ResampleCache();
    ResampleCache(const ResampleCache&) = delete;
    ResampleCache& operator=(const ResampleCache&) = delete;

    // For `source` (w x h pixels) drawn through m, whose pixels lie inside box, of which
    // the part inside `shown` is seen: a filtered copy (a new reference) and, in m, the
    // whole-pixel translation that places it; or nullptr, m untouched, while the picture
    // has not stayed still or its copy waits for a later frame. A copy made now is
    // returned empty, m untouched, with `fill` set to the pixels it covers: the caller
    // fills it with source through m (bilinear, replacing) before this frame is painted,
    // or hands it back to unfilled.
    cairo_surface_t* lookup(cairo_surface_t* source, cairo_matrix_t& m, double w, double h, const PixelBox& box,
                            const PixelBox& shown, std::uint64_t frame, PixelBox& fill);
    // A copy lookup handed out to fill that was not filled: it is let go, and made again
    // in a later frame.
    void unfilled(cairo_surface_t* copy);
    void purge(std::uint64_t frame);
    std::size_t bytes() const { return _bytes; }

private:
    using Key = std::tuple<cairo_surface_t*, double, double, double, double, double, double, double, double>;
    struct Entry {
        cairo_surface_t* copy = nullptr;   // owned
        cairo_surface_t* source = nullptr; // one reference held, so its address stays its own
        int dx = 0, dy = 0;                // the copy's corner from the whole part of the translation
        std::size_t bytes = 0;             // the copy's
        std::uint64_t lastUsed = 0;
    };

    void drop(Entry& e);

    std::map<Key, Entry> _entries;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;       // the frame copies were last made in
    std::size_t _frameBytes = 0;    // and how many bytes of them
};

}  // namespace engine
