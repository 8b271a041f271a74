#include "engine/render/ResampleCache.h"

#include <cmath>

#include "engine/resources/PictureLoader.h"
#include "engine/resources/PixelPages.h"

namespace engine {

ResampleCache::~ResampleCache() {
    for (auto& [key, e] : _entries) {
        if (e.copy) cairo_surface_destroy(e.copy);
        cairo_surface_destroy(e.source);
    }
}

cairo_surface_t* ResampleCache::lookup(cairo_surface_t* source, cairo_matrix_t& m, double w, double h,
                                       const PixelBox& box, const PixelBox& shown, std::uint64_t frame,
                                       PixelBox& fill) {
    fill = {};
    if (!std::isfinite(m.x0) || !std::isfinite(m.y0) || box.empty()) return nullptr;
    const double wholeX = std::floor(m.x0), wholeY = std::floor(m.y0);
    const Key key{source, m.xx, m.yx, m.xy, m.yy, m.x0 - wholeX, m.y0 - wholeY, w, h};
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        Entry e;
        e.source = cairo_surface_reference(source);
        e.lastUsed = frame;
        _entries.emplace(key, e);
        return nullptr;
    }
    Entry& e = found->second;
    const bool stillLastFrame = e.lastUsed + 1 == frame;
    const std::uint64_t before = e.lastUsed;
    e.lastUsed = frame;
    const int x = static_cast<int>(wholeX), y = static_cast<int>(wholeY);
    const PixelBox seen = box.intersect(shown);
    if (e.copy) {
        const PixelBox covered{x + e.dx, y + e.dy, x + e.dx + cairo_image_surface_get_width(e.copy),
                               y + e.dy + cairo_image_surface_get_height(e.copy)};
        // Scrolled to a part the copy leaves out: it is made again below.
        if (seen.intersect(covered).width() != seen.width() || seen.intersect(covered).height() != seen.height())
            drop(e);
    }
    if (!e.copy) {
        if (!stillLastFrame || before == frame || seen.empty()) return nullptr;
        const int marginX = shown.width() / 4, marginY = shown.height() / 4;
        const PixelBox area =
            box.intersect({shown.x0 - marginX, shown.y0 - marginY, shown.x1 + marginX, shown.y1 + marginY});
        const std::size_t size = static_cast<std::size_t>(area.width()) * area.height() * 4;
        if (_frame != frame) {
            _frame = frame;
            _frameBytes = 0;
        }
        if (_bytes + size > kBudgetBytes || (_frameBytes > 0 && _frameBytes + size > kFrameBytes)) return nullptr;
        // Kept for many frames and then let go: on pages of their own (see PixelPages).
        cairo_surface_t* copy = PixelPages::create(area.width(), area.height());
        if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(copy);
            return nullptr;
        }
        e.dx = area.x0 - x;
        e.dy = area.y0 - y;
        e.copy = copy;
        e.bytes = size;
        _bytes += size;
        _frameBytes += size;
        // Filled by the caller, on the frame's threads, before anything draws it.
        fill = area;
        return cairo_surface_reference(copy);
    }
    cairo_matrix_init_translate(&m, wholeX + e.dx, wholeY + e.dy);
    return cairo_surface_reference(e.copy);
}

void ResampleCache::unfilled(cairo_surface_t* copy) {
    for (auto& [key, e] : _entries)
        if (e.copy == copy) drop(e);
}

void ResampleCache::drop(Entry& e) {
    if (!e.copy) return;
    _bytes -= e.bytes;
    PictureLoader::dispose(e.copy);
    e.copy = nullptr;
    e.bytes = 0;
}

void ResampleCache::purge(std::uint64_t frame) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A picture only this cache still holds is gone (its location was left, or its
        // pixels were let go): its copy and its pixels go at once, not kFrames later.
        if (frame - it->second.lastUsed <= kFrames && cairo_surface_get_reference_count(it->second.source) > 1) {
            ++it;
            continue;
        }
        drop(it->second);
        PictureLoader::dispose(it->second.source);
        it = _entries.erase(it);
    }
}

}  // namespace engine
