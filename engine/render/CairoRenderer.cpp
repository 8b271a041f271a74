#include "engine/render/CairoRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/resources/PngWriter.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture.h"

// Placeholder labels use Cairo's text, which loads fontconfig. Fontconfig keeps its
// configuration and patterns for the life of the process and never frees them, so the
// leak checker of sanitizer builds would report them at exit; it is told to ignore
// that library only. (Unused in builds without the leak checker.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace engine {
namespace {

// Prepared pictures unused for this many frames are let go.
constexpr std::uint64_t kCacheFrames = 30;

cairo_matrix_t toCairo(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

// Engine space (y up) to the device space of a surface `height` pixels high (y down).
AffineTransform flipFor(int height) { return {1, 0, 0, -1, 0, static_cast<double>(height)}; }

std::uint8_t mul255(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

std::uint32_t packTint(const Color3& c) {
    return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

bool isWhite(const Color3& c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// Whether the frame covers its whole texture, so its surface can be drawn as it is.
bool coversTexture(const SpriteFrame& frame) {
    const Rect& r = frame.rect();
    const Texture& t = *frame.texture();
    return r.origin.x == 0 && r.origin.y == 0 && r.size.width == t.pixelsWide() && r.size.height == t.pixelsHigh();
}

// Multiplies the colour channels of an ARGB32 surface by the tint, in place. The
// channels are premultiplied, so scaling them keeps them valid and alpha stays.
void tintPixels(cairo_surface_t* surface, const Color3& tint) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            const std::uint32_t r = mul255((p >> 16) & 0xFF, tint.r);
            const std::uint32_t g = mul255((p >> 8) & 0xFF, tint.g);
            const std::uint32_t b = mul255(p & 0xFF, tint.b);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// A8 mask: every pixel above the threshold becomes fully on, the rest off; then
// inverted when asked.
void shapeMask(cairo_surface_t* mask, int threshold, bool binary, bool inverted) {
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            unsigned v = row[x];
            if (binary) v = static_cast<int>(v) > threshold ? 255 : 0;
            row[x] = static_cast<unsigned char>(inverted ? 255 - v : v);
        }
    }
    cairo_surface_mark_dirty(mask);
}

// Splits a picture name into the lines of its placeholder label: one path part a line.
std::vector<std::string> labelLines(const std::string& name) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (slash > start) lines.push_back(name.substr(start, slash - start));
        start = slash + 1;
    }
    if (lines.empty()) lines.push_back("?");
    return lines;
}

}  // namespace

CairoRenderer::CairoRenderer() = default;

CairoRenderer::~CairoRenderer() {
    if (drawing()) endFrame();
    for (auto& [key, c] : _tinted) cairo_surface_destroy(c.surface);
    for (auto& [key, c] : _placeholders) cairo_surface_destroy(c.surface);
    if (_frame) cairo_surface_destroy(_frame);
}

void CairoRenderer::beginFrame(const Size& screen, const Color4& clear) {
    if (drawing()) endFrame();
    const int w = std::max(1, static_cast<int>(std::ceil(screen.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(screen.height)));
    if (!_frame || cairo_image_surface_get_width(_frame) != w || cairo_image_surface_get_height(_frame) != h) {
        if (_frame) cairo_surface_destroy(_frame);
        _frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    beginOnSurface(_frame, AffineTransform::identity());
    cairo_t* cr = top().cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, clear.r / 255.0, clear.g / 255.0, clear.b / 255.0, clear.a / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void CairoRenderer::beginOnSurface(cairo_surface_t* target, const AffineTransform& engineToTarget) {
    if (drawing()) endFrame();
    ++_frameNumber;
    _width = cairo_image_surface_get_width(target);
    _height = cairo_image_surface_get_height(target);
    _root = toCairo(flipFor(_height) * engineToTarget);
    _layers.push_back({cairo_create(target), nullptr, false, false});
}

void CairoRenderer::endFrame() {
    if (!drawing()) return;
    if (!_clips.empty()) {
        Log::warning("CairoRenderer: a clip was left open at the end of the frame; closed");
        while (!_clips.empty()) {
            if (!_clips.back().contentStarted) beginClipContent();
            endClip();
        }
    }
    for (Layer& layer : _layers) {
        cairo_destroy(layer.cr);
        if (layer.recording) cairo_surface_destroy(layer.recording);
    }
    _layers.clear();
    if (_frame) cairo_surface_flush(_frame);
    purgeCaches();
}

bool CairoRenderer::savePng(std::string_view path) const { return PngWriter::write(_frame, path); }

cairo_t* CairoRenderer::begin(const AffineTransform& transform) {
    cairo_t* cr = top().cr;
    cairo_save(cr);
    cairo_matrix_t node = toCairo(transform);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &node, &_root);  // node first, then the root
    cairo_set_matrix(cr, &m);
    return cr;
}

double CairoRenderer::opacityOf(const VisitState& state) const {
    if (_layers.back().stencil) return 1;
    return std::clamp(state.opacity, 0.0, 1.0);
}

void CairoRenderer::setColor(cairo_t* cr, const Color4& color, const VisitState& state) {
    const Layer& layer = _layers.back();
    if (layer.stencil) {
        cairo_set_source_rgba(cr, 1, 1, 1, layer.alphaTest ? color.a / 255.0 : 1.0);
        return;
    }
    cairo_set_source_rgba(cr, mul255(color.r, state.color.r) / 255.0, mul255(color.g, state.color.g) / 255.0,
                          mul255(color.b, state.color.b) / 255.0, color.a / 255.0 * opacityOf(state));
}

void CairoRenderer::fillRect(const Rect& rect, const Color4& color, const AffineTransform& transform,
                             const VisitState& state) {
    if (!drawing()) return;
    cairo_t* cr = begin(transform);
    setColor(cr, color, state);
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CairoRenderer::fillOpaqueRect(const Rect& rect, const AffineTransform& transform) {
    cairo_t* cr = begin(transform);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CairoRenderer::fillScreen(const Color4& color) {
    if (!drawing()) return;
    cairo_t* cr = top().cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

cairo_surface_t* CairoRenderer::placeholderSurface(const Texture& texture) {
    auto found = _placeholders.find(texture.name());
    if (found != _placeholders.end()) {
        found->second.lastUsed = _frameNumber;
        return found->second.surface;
    }
    const int w = texture.pixelsWide(), h = texture.pixelsHigh();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const Color3 c = texture.placeholderColor();
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, c.r / 510.0, c.g / 510.0, c.b / 510.0);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_stroke(cr);

    // The name, one path part a line, as large as fits (at most 12 points).
    const std::vector<std::string> lines = labelLines(texture.name());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    double widest = 1;
    for (const std::string& line : lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, line.c_str(), &ext);
        widest = std::max(widest, ext.x_advance);
    }
    const double margin = 4;
    double size = std::min({12.0, 10 * (w - 2 * margin) / widest, (h - 2 * margin) / (1.2 * lines.size())});
    size = std::max(size, 4.0);
    cairo_set_font_size(cr, size);
    const bool light = c.r * 299 + c.g * 587 + c.b * 114 > 128 * 1000;
    cairo_set_source_rgb(cr, light ? 0 : 1, light ? 0 : 1, light ? 0 : 1);
    const double lineHeight = 1.2 * size;
    double y = (h - lineHeight * lines.size()) / 2 + size;
    for (const std::string& line : lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, line.c_str(), &ext);
        cairo_move_to(cr, std::max(margin, (w - ext.x_advance) / 2), y);
        cairo_show_text(cr, line.c_str());
        y += lineHeight;
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    _placeholders[texture.name()] = {s, {}, _frameNumber};
    return s;
}

cairo_surface_t* CairoRenderer::pictureSource(const SpriteFrame& frame, const Color3& tint) {
    const std::shared_ptr<Texture>& texture = frame.texture();
    if (!texture) return nullptr;
    cairo_surface_t* base = texture->isPlaceholder() ? placeholderSurface(*texture) : texture->surface();
    if (!base || cairo_surface_status(base) != CAIRO_STATUS_SUCCESS) return nullptr;
    const Rect& r = frame.rect();
    const bool whole = coversTexture(frame);
    if (isWhite(tint)) {
        if (whole) return cairo_surface_reference(base);
        return cairo_surface_create_for_rectangle(base, r.minX(), r.minY(), r.size.width, r.size.height);
    }

    TintKey key{texture.get(), static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                static_cast<int>(r.size.width), static_cast<int>(r.size.height), packTint(tint)};
    auto found = _tinted.find(key);
    if (found != _tinted.end()) {
        if (found->second.texture.lock() == texture) {
            found->second.lastUsed = _frameNumber;
            return cairo_surface_reference(found->second.surface);
        }
        cairo_surface_destroy(found->second.surface);
        _tinted.erase(found);
    }
    const int w = std::max(1, static_cast<int>(std::ceil(r.size.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(r.size.height)));
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, base, -r.minX(), -r.minY());
    cairo_paint(cr);
    cairo_destroy(cr);
    tintPixels(copy, tint);
    _tinted[key] = {copy, texture, _frameNumber};
    return cairo_surface_reference(copy);
}

void CairoRenderer::drawPicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY,
                                const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || dest.size.width <= 0 || dest.size.height <= 0) return;
    const Layer& layer = top();
    if (layer.stencil && !layer.alphaTest) {
        fillOpaqueRect(dest, transform);
        return;
    }
    const Size& part = frame.rect().size;
    if (part.width <= 0 || part.height <= 0) return;
    cairo_surface_t* source = pictureSource(frame, layer.stencil ? Color3{} : state.color);
    if (!source) return;
    // Picture pixels (origin top-left, y down) to node space, mirrored when flipped.
    const double sx = dest.size.width / part.width, sy = dest.size.height / part.height;
    AffineTransform toNode{flipX ? -sx : sx, 0, 0, flipY ? sy : -sy, flipX ? dest.maxX() : dest.minX(),
                           flipY ? dest.minY() : dest.maxY()};
    cairo_t* cr = begin(transform * toNode);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (layer.stencil) {
        // A stencil's shape must end exactly at the picture's edge: the edge pixels are
        // stretched to it and nothing is drawn beyond.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, part.width, part.height);
        cairo_clip(cr);
    }
    // On screen the source is exactly the frame's pixels and does not repeat, so
    // painting it covers the picture's box (its edge softened by the filter) without
    // the cost of a clip.
    cairo_paint_with_alpha(cr, opacityOf(state));
    cairo_restore(cr);
    cairo_surface_destroy(source);
}

void CairoRenderer::drawTiledPicture(const SpriteFrame& frame, const Rect& area, const AffineTransform& transform,
                                     const VisitState& state) {
    if (!drawing() || area.size.width <= 0 || area.size.height <= 0) return;
    const Layer& layer = top();
    if (layer.stencil && !layer.alphaTest) {
        fillOpaqueRect(area, transform);
        return;
    }
    cairo_surface_t* source = pictureSource(frame, layer.stencil ? Color3{} : state.color);
    if (!source) return;
    // Tile pixels run from the area's top-left corner, y down.
    AffineTransform toNode{1, 0, 0, -1, area.minX(), area.maxY()};
    cairo_t* cr = begin(transform * toNode);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, 0, 0, area.size.width, area.size.height);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, opacityOf(state));
    cairo_restore(cr);
    cairo_surface_destroy(source);
}

void CairoRenderer::strokePolyline(const std::vector<Vec2>& points, bool closed, double width, bool roundEnds,
                                   const Color4& color, const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || points.size() < 2 || width <= 0) return;
    cairo_t* cr = begin(transform);
    setColor(cr, color, state);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, roundEnds ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, roundEnds ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    if (closed) cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CairoRenderer::fillPolygon(const std::vector<Vec2>& points, const Color4& color,
                                const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || points.size() < 3) return;
    cairo_t* cr = begin(transform);
    setColor(cr, color, state);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CairoRenderer::fillCircle(const Vec2& center, double radius, const Color4& color,
                               const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || radius <= 0) return;
    cairo_t* cr = begin(transform);
    setColor(cr, color, state);
    cairo_new_sub_path(cr);
    cairo_arc(cr, center.x, center.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CairoRenderer::beginClip(double alphaThreshold, bool inverted) {
    if (!drawing()) return;
    _clips.push_back({alphaThreshold, inverted, false, nullptr});
    // Unbounded: a stencil may reach anywhere, the target's edges clip it later.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    _layers.push_back({cairo_create(recording), recording, true, alphaThreshold < 1});
}

cairo_surface_t* CairoRenderer::makeMask(cairo_surface_t* recording, const Clip& clip,
                                         cairo_rectangle_int_t& box) const {
    double x, y, w, h;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, _width);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, _height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(x + w)), 0, _width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(y + h)), 0, _height);
    box = clip.inverted ? cairo_rectangle_int_t{0, 0, _width, _height}
                        : cairo_rectangle_int_t{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, box.width), std::max(1, box.height));
    cairo_surface_set_device_offset(mask, -box.x, -box.y);
    cairo_t* cr = cairo_create(mask);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const int threshold = static_cast<int>(std::floor(clip.threshold * 255));
    shapeMask(mask, threshold, clip.threshold < 1, clip.inverted);
    return mask;
}

void CairoRenderer::beginClipContent() {
    if (!drawing() || _clips.empty() || _clips.back().contentStarted || !top().stencil) {
        Log::warning("CairoRenderer: beginClipContent without a stencil; ignored");
        return;
    }
    Layer stencil = top();
    _layers.pop_back();
    cairo_destroy(stencil.cr);
    Clip& clip = _clips.back();
    cairo_rectangle_int_t box;
    clip.mask = makeMask(stencil.recording, clip, box);
    cairo_surface_destroy(stencil.recording);
    clip.contentStarted = true;
    // The content group covers only where the mask can let it through.
    cairo_t* cr = top().cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_push_group(cr);
}

void CairoRenderer::endClip() {
    if (!drawing() || _clips.empty() || !_clips.back().contentStarted || top().stencil) {
        Log::warning("CairoRenderer: endClip without clip content; ignored");
        return;
    }
    Clip clip = _clips.back();
    _clips.pop_back();
    cairo_t* cr = top().cr;
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, content);
    cairo_mask_surface(cr, clip.mask, 0, 0);
    cairo_restore(cr);
    cairo_pattern_destroy(content);
    cairo_surface_destroy(clip.mask);
}

void CairoRenderer::purgeCaches() {
    auto stale = [this](const auto& entry) {
        if (_frameNumber - entry.second.lastUsed <= kCacheFrames) return false;
        cairo_surface_destroy(entry.second.surface);
        return true;
    };
    std::erase_if(_tinted, stale);
    std::erase_if(_placeholders, stale);
}

}  // namespace engine
