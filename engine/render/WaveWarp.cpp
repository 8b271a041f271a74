/*
 * Resamples an ARGB32 image into a new, taller surface. A first pass turns the sine into a whole
 * row shift and a blend weight for each column; a second walks the output row by row and reads the
 * source through those two tables, so the sine is computed once per column, not per pixel. Both
 * passes rely on the padding from padFor, which bounds the shifts.
 */
#include "engine/render/WaveWarp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {

int WaveWarp::padFor(const Shape& shape) {
    const double reach = std::abs(shape.amplitude) + std::abs(shape.offset);
    if (!std::isfinite(reach)) return 0;
    // Rounded up so that a partly covered row has room: amplitude 3 and offset 0.5 give 4. A reach
    // past 4096 is cut there, and warp clamps its shifts to match.
    return static_cast<int>(std::ceil(std::min(reach, 4096.0)));
}

cairo_surface_t* WaveWarp::warp(cairo_surface_t* source, const Shape& shape) {
    if (!source || cairo_surface_status(source) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    cairo_surface_flush(source);
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    const int pad = padFor(shape);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h + 2 * pad);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    const unsigned char* src = cairo_image_surface_get_data(source);
    const int srcStride = cairo_image_surface_get_stride(source);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int dstStride = cairo_image_surface_get_stride(out);
    const int outH = h + 2 * pad;
    const double waves = std::isfinite(shape.waves) ? shape.waves : 0;
    // Per column: output row yo shows source row yo + shift[x] (rows grow downwards),
    // blended with the row below by weight[x] / 256.
    std::vector<int> shift(static_cast<std::size_t>(w));
    std::vector<std::uint32_t> weight(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        double up = shape.amplitude * std::sin(2 * std::numbers::pi * waves * (x + 0.5) / w - shape.phase) +
                    shape.offset;
        if (!std::isfinite(up)) up = 0;
        up = std::clamp(up, -static_cast<double>(pad), static_cast<double>(pad));
        // With pad 4 and up 1.25, rows is -2.75, whole -3 and f 64: output row 4 takes 192/256 of
        // source row 1 and 64/256 of row 2.
        const double rows = up - pad;
        const double whole = std::floor(rows);
        std::uint32_t f = static_cast<std::uint32_t>(std::lround((rows - whole) * 256));
        int k = static_cast<int>(whole);
        // A fraction such as 0.999 rounds to 256, which is the next row with no blending.
        if (f == 256) {
            f = 0;
            ++k;
        }
        shift[static_cast<std::size_t>(x)] = k;
        weight[static_cast<std::size_t>(x)] = f;
    }
    auto at = [&](int x, int y) -> std::uint32_t {
        // Rows outside the picture read as transparent, which fills the padding and fades the top
        // and bottom edges.
        if (y < 0 || y >= h) return 0;
        return reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * srcStride)[x];
    };
    for (int yo = 0; yo < outH; ++yo) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(yo) * dstStride);
        for (int x = 0; x < w; ++x) {
            const int y = yo + shift[static_cast<std::size_t>(x)];
            const std::uint32_t f = weight[static_cast<std::size_t>(x)];
            const std::uint32_t p0 = at(x, y);
            if (f == 0) {
                row[x] = p0;
                continue;
            }
            const std::uint32_t p1 = at(x, y + 1);
            // Two channels at a time: red and blue, then alpha and green.
            const std::uint32_t rb = ((p0 & 0xFF00FFu) * (256 - f) + (p1 & 0xFF00FFu) * f + 0x800080u) >> 8;
            // A channel's sum is at most 255 * 256 + 128 = 65408, which fits 16 bits, so neither
            // channel carries into its neighbour.
            const std::uint32_t ag =
                (((p0 >> 8) & 0xFF00FFu) * (256 - f) + ((p1 >> 8) & 0xFF00FFu) * f + 0x800080u) >> 8;
            row[x] = (rb & 0xFF00FFu) | ((ag & 0xFF00FFu) << 8);
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

}  // namespace engine
