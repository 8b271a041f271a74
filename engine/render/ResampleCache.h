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
// then on that copy is drawn unfiltered at its whole-pixel place, which gives the same
// pixels for a fraction of the work. A copy unused for kFrames frames is let go, and
// copies are made only while they hold less than kBudgetBytes in all.
class ResampleCache {
public:
    static constexpr std::uint64_t kFrames = 30;
    static constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;

    ResampleCache() = default;
    ~ResampleCache();
    ResampleCache(const ResampleCache&) = delete;
    ResampleCache& operator=(const ResampleCache&) = delete;

    // For `source` (w x h pixels) drawn through m, whose pixels lie inside box: a filtered
    // copy (a new reference) and, in m, the whole-pixel translation that places it; or
    // nullptr, m untouched, while the picture has not stayed still.
    cairo_surface_t* lookup(cairo_surface_t* source, cairo_matrix_t& m, double w, double h, const PixelBox& box,
                            std::uint64_t frame);
    void purge(std::uint64_t frame);
    std::size_t bytes() const { return _bytes; }

private:
    using Key = std::tuple<cairo_surface_t*, double, double, double, double, double, double, double, double>;
    struct Entry {
        cairo_surface_t* copy = nullptr;   // owned
        cairo_surface_t* source = nullptr; // one reference held, so its address stays its own
        int dx = 0, dy = 0;                // the copy's corner from the whole part of the translation
        std::uint64_t lastUsed = 0;
    };

    std::map<Key, Entry> _entries;
    std::size_t _bytes = 0;
};

}  // namespace engine
