#include "engine/render/WaveWarp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

int WaveWarp::padFor(const Shape& shape) {
    const double reach = std::abs(shape.amplitude) + std::abs(shape.offset);
    if (!std::isfinite(reach)) return 0;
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
    auto at = [&](int x, int y) -> std::uint32_t {
        if (y < 0 || y >= h) return 0;
        return *reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * srcStride + x * 4);
    };
    const double waves = std::isfinite(shape.waves) ? shape.waves : 0;
    for (int x = 0; x < w; ++x) {
        double up = shape.amplitude * std::sin(2 * std::numbers::pi * waves * (x + 0.5) / w - shape.phase) +
                    shape.offset;
        if (!std::isfinite(up)) up = 0;
        up = std::clamp(up, -static_cast<double>(pad), static_cast<double>(pad));
        // Output row yo shows source row yo - pad + up (rows grow downwards).
        const double shift = up - pad;
        const double whole = std::floor(shift);
        const int k = static_cast<int>(whole);
        const unsigned f = static_cast<unsigned>(std::lround((shift - whole) * 256));  // weight of row k + 1
        for (int yo = 0; yo < outH; ++yo) {
            const std::uint32_t p0 = at(x, yo + k), p1 = at(x, yo + k + 1);
            std::uint32_t mixed = 0;
            if (f == 0) mixed = p0;
            else if (f == 256) mixed = p1;
            else
                for (int c = 0; c < 32; c += 8) {
                    const unsigned v = (((p0 >> c) & 0xFF) * (256 - f) + ((p1 >> c) & 0xFF) * f + 128) >> 8;
                    mixed |= static_cast<std::uint32_t>(v) << c;
                }
            *reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(yo) * dstStride + x * 4) = mixed;
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

}  // namespace engine
