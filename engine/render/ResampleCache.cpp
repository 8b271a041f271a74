#include "engine/render/ResampleCache.h"

#include <cmath>

namespace engine {

ResampleCache::~ResampleCache() {
    for (auto& [key, e] : _entries) {
        if (e.copy) cairo_surface_destroy(e.copy);
        cairo_surface_destroy(e.source);
    }
}

cairo_surface_t* ResampleCache::lookup(cairo_surface_t* source, cairo_matrix_t& m, double w, double h,
                                       const PixelBox& box, std::uint64_t frame) {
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
    if (!e.copy) {
        const std::size_t size = static_cast<std::size_t>(box.width()) * box.height() * 4;
        if (!stillLastFrame || before == frame || _bytes + size > kBudgetBytes) return nullptr;
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
        if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(copy);
            return nullptr;
        }
        e.dx = box.x0 - static_cast<int>(wholeX);
        e.dy = box.y0 - static_cast<int>(wholeY);
        cairo_t* cr = cairo_create(copy);
        cairo_matrix_t local = m;
        local.x0 = m.x0 - box.x0;
        local.y0 = m.y0 - box.y0;
        cairo_set_matrix(cr, &local);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(copy);
        e.copy = copy;
        _bytes += size;
    }
    cairo_matrix_init_translate(&m, wholeX + e.dx, wholeY + e.dy);
    return cairo_surface_reference(e.copy);
}

void ResampleCache::purge(std::uint64_t frame) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (frame - it->second.lastUsed <= kFrames) {
            ++it;
            continue;
        }
        if (it->second.copy) {
            _bytes -= static_cast<std::size_t>(cairo_image_surface_get_width(it->second.copy)) *
                      cairo_image_surface_get_height(it->second.copy) * 4;
            cairo_surface_destroy(it->second.copy);
        }
        cairo_surface_destroy(it->second.source);
        it = _entries.erase(it);
    }
}

}  // namespace engine
