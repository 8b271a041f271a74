#include "engine/render/CairoRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/render/BandPainter.h"
#include "engine/render/BandPool.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/PngWriter.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/PixelPages.h"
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

// Whether v lies within kExact of a whole number.
constexpr double kExact = 1.0 / 1024;
bool nearWhole(double v) { return std::abs(v - std::round(v)) < kExact; }

// The target pixels that the rectangle (x, y, w, h) of a space can touch through m,
// one pixel wider on every side for filtering and antialiasing.
PixelBox boxOf(const cairo_matrix_t& m, double x, double y, double w, double h) {
    double xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        double px = xs[i], py = ys[i];
        cairo_matrix_transform_point(&m, &px, &py);
        x0 = std::min(x0, px);
        y0 = std::min(y0, py);
        x1 = std::max(x1, px);
        y1 = std::max(y1, py);
    }
    auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    if (!(x0 <= x1 && y0 <= y1)) return {};  // NaN
    return {clampInt(std::floor(x0)) - 1, clampInt(std::floor(y0)) - 1, clampInt(std::ceil(x1)) + 1,
            clampInt(std::ceil(y1)) + 1};
}

PixelBox boxOfPoints(const cairo_matrix_t& m, const std::vector<Vec2>& points, double reach) {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x - reach);
        y0 = std::min(y0, p.y - reach);
        x1 = std::max(x1, p.x + reach);
        y1 = std::max(y1, p.y + reach);
    }
    return boxOf(m, x0, y0, x1 - x0, y1 - y0);
}

constexpr PixelBox kEverywhere{-1000000000, -1000000000, 1000000000, 1000000000};

// A step over the whole target in one colour.
DrawOp wholeTarget(DrawOp::Kind kind, const Color4& color) {
    DrawOp op;
    op.kind = kind;
    op.r = color.r / 255.0;
    op.g = color.g / 255.0;
    op.b = color.b / 255.0;
    op.a = color.a / 255.0;
    op.box = kEverywhere;
    return op;
}

int defaultBands() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores == 0 ? 1 : cores), 1, BandPool::kMaxBands);
}

}  // namespace

CairoRenderer::CairoRenderer() : _bands(defaultBands()) {}

CairoRenderer::~CairoRenderer() {
    if (drawing()) endFrame();
    for (auto& [key, c] : _tinted) cairo_surface_destroy(c.surface);
    for (auto& [key, c] : _placeholders) cairo_surface_destroy(c.surface);
    if (_frame) cairo_surface_destroy(_frame);
}

void CairoRenderer::setBands(int bands) { _bands = std::clamp(bands, 1, BandPool::kMaxBands); }

void CairoRenderer::beginFrame(const Size& screen, const Color4& clear) {
    if (drawing()) endFrame();
    const int w = std::max(1, static_cast<int>(std::ceil(screen.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(screen.height)));
    if (!_frame || cairo_image_surface_get_width(_frame) != w || cairo_image_surface_get_height(_frame) != h) {
        if (_frame) cairo_surface_destroy(_frame);
        _frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    beginOnSurface(_frame, AffineTransform::identity());
    _ops.push_back(wholeTarget(DrawOp::Kind::Clear, clear));
}

void CairoRenderer::beginOnSurface(cairo_surface_t* target, const AffineTransform& engineToTarget) {
    if (drawing()) endFrame();
    ++_frameNumber;
    _waiting = 0;
    _drawOrder = 0;
    // Pictures decoded since the last frame are drawn in this one.
    if (_decodeAhead) PictureLoader::instance().collect(false);
    _target = target;
    _width = cairo_image_surface_get_width(target);
    _height = cairo_image_surface_get_height(target);
    _root = toCairo(flipFor(_height) * engineToTarget);
    _recording = true;
    _layers.push_back({false, false});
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
    paintBands();
    for (DrawOp& op : _ops) release(op);
    _ops.clear();
    _layers.clear();
    _recording = false;
    _target = nullptr;
    if (_frame) cairo_surface_flush(_frame);
    purgeCaches();
}

void CairoRenderer::paintBands() {
    if (!_target || cairo_surface_status(_target) != CAIRO_STATUS_SUCCESS) return;
    cairo_surface_flush(_target);
    prepareFiltered();
    // More bands than threads, handed out as threads come free: a thread that waits for a
    // core holds up the frame by one band, not by a share of the frame. One thread paints
    // the frame as one band.
    const int bands = _bands == 1 ? 1 : std::clamp(_height / kMinBandRows, 1, _bands * kBandsPerThread);
    auto paintBand = [&](int i) {
        const int y0 = _height * i / bands, y1 = _height * (i + 1) / bands;
        BandPainter painter(_target, y0, y1);
        painter.paint(_ops);
    };
    BandPool::shared().run(_bands, bands, paintBand);
    cairo_surface_mark_dirty(_target);
}

void CairoRenderer::prepareFiltered() {
    std::vector<DrawOp*> jobs;
    for (DrawOp& op : _ops)
        if (op.prepare) jobs.push_back(&op);
    if (jobs.empty()) return;
    // A copy is filled in runs of its rows, each by one thread; a large copy (a backdrop
    // blown up over the whole screen takes milliseconds) is cut into runs of
    // kMinBandRows rows or more, so the frame's threads share it rather than the one that
    // takes it filling it alone. The cut depends on the copy's size only, never on the
    // number of threads: cairo places a filtered picture's pixels from the middle of what
    // it paints, so a run's pixels can differ from those of the copy filled whole by a
    // shade, but they are the same however many threads paint the frame.
    struct Run {
        DrawOp* op;
        cairo_surface_t* copy;  // the whole copy, made before the runs start when it is cut
        int y0, y1;             // the copy's rows this run fills
    };
    // The copy's surface: the one kept for it when there is one, else a new one of the area's size.
    auto takeCopy = [](DrawOp& op) {
        cairo_surface_t* copy = op.fillInto ? op.fillInto
                                            : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, op.area.width()),
                                                                         std::max(1, op.area.height()));
        op.fillInto = nullptr;
        return copy;
    };
    std::vector<Run> runs;
    std::vector<Run> whole;  // the cut copies, finished once every run is done
    for (DrawOp* op : jobs) {
        const int w = std::max(1, op->area.width()), h = std::max(1, op->area.height());
        const int pieces = static_cast<long>(w) * h < kCutPixels ? 1 : std::max(1, h / kMinBandRows);
        if (pieces == 1) {
            runs.push_back({op, nullptr, 0, h});
            continue;
        }
        cairo_surface_t* copy = takeCopy(*op);
        cairo_surface_flush(copy);
        whole.push_back({op, copy, 0, h});
        for (int i = 0; i < pieces; ++i) runs.push_back({op, copy, h * i / pieces, h * (i + 1) / pieces});
    }
    // The larger runs first, so the small copies fill the gaps at the end.
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.copy && !b.copy; });
    // Paints the picture, filtered, into cr's surface (the copy's pixels), replacing them.
    auto paint = [](cairo_t* cr, const DrawOp& op) {
        cairo_matrix_t local = op.matrix;
        local.x0 -= op.area.x0;
        local.y0 -= op.area.y0;
        cairo_set_matrix(cr, &local);
        usePictureOf(cr, op);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
    };
    auto finish = [](DrawOp& op, cairo_surface_t* copy) {
        cairo_surface_destroy(op.source);
        op.source = copy;
        cairo_matrix_init_translate(&op.matrix, op.area.x0, op.area.y0);
        op.filter = CAIRO_FILTER_NEAREST;
        op.extend = CAIRO_EXTEND_NONE;
        op.clipToRect = false;
        op.prepare = false;
    };
    auto work = [&](int j) {
        const Run& run = runs[static_cast<std::size_t>(j)];
        DrawOp& op = *run.op;
        if (!run.copy) {
            cairo_surface_t* copy = takeCopy(op);
            paint(cairo_create(copy), op);
            cairo_surface_flush(copy);
            finish(op, copy);
            return;
        }
        // A surface of this run's own over the copy's pixels (threads must not share one
        // cairo surface), the copy's size, so the picture is placed as in the copy; a clip
        // keeps the run to its rows.
        cairo_surface_t* rows = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(run.copy), CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(run.copy),
            cairo_image_surface_get_height(run.copy), cairo_image_surface_get_stride(run.copy));
        cairo_t* cr = cairo_create(rows);
        cairo_rectangle(cr, 0, run.y0, cairo_image_surface_get_width(run.copy), run.y1 - run.y0);
        cairo_clip(cr);
        paint(cr, op);
        cairo_surface_finish(rows);
        cairo_surface_destroy(rows);
    };
    BandPool::shared().run(_bands, static_cast<int>(runs.size()), work);
    for (const Run& run : whole) {
        cairo_surface_mark_dirty(run.copy);
        finish(*run.op, run.copy);
    }
}

bool CairoRenderer::savePng(std::string_view path) const { return PngWriter::write(_frame, path); }

cairo_matrix_t CairoRenderer::deviceMatrix(const AffineTransform& transform) const {
    cairo_matrix_t node = toCairo(transform);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &node, &_root);  // node first, then the root
    return m;
}

double CairoRenderer::opacityOf(const VisitState& state) const {
    if (top().stencil) return 1;
    return std::clamp(state.opacity, 0.0, 1.0);
}

void CairoRenderer::setColor(DrawOp& op, const Color4& color, const VisitState& state) const {
    const Layer& layer = top();
    if (layer.stencil) {
        op.r = op.g = op.b = 1;
        op.a = layer.alphaTest ? color.a / 255.0 : 1.0;
        return;
    }
    op.r = mul255(color.r, state.color.r) / 255.0;
    op.g = mul255(color.g, state.color.g) / 255.0;
    op.b = mul255(color.b, state.color.b) / 255.0;
    op.a = color.a / 255.0 * opacityOf(state);
}

PixelBox CairoRenderer::visible() const {
    PixelBox screen{0, 0, _width, _height};
    for (auto it = _clips.rbegin(); it != _clips.rend(); ++it)
        if (it->contentStarted) return it->shows;
    return screen;
}

bool CairoRenderer::offScreen(const AffineTransform& toDevice, double w, double h, const SpriteFrame& frame) {
    // Inside a stencil every picture counts for the clip's ink; elsewhere record() would
    // drop the step anyway, and asking for the picture first would decode it for nothing.
    if (top().stencil) return false;
    const PixelBox box = boxOf(deviceMatrix(toDevice), 0, 0, w, h);
    const PixelBox shown = visible();
    if (box.meets(shown)) return false;
    const std::shared_ptr<Texture>& texture = frame.texture();
    if (_decodeAhead && texture && texture->needsDecode()) {
        // How far outside what shows it lies, in pixels; within a screen it is asked for.
        const int reach = std::max(_width, _height);
        const int gapX = std::max({0, shown.x0 - box.x1, box.x0 - shown.x1});
        const int gapY = std::max({0, shown.y0 - box.y1, box.y0 - shown.y1});
        if (gapX <= reach && gapY <= reach)
            PictureLoader::instance().request(texture, PictureLoader::Need::Near, std::max(gapX, gapY));
    }
    return true;
}

void CairoRenderer::release(DrawOp& op) {
    if (op.source) cairo_surface_destroy(op.source);
    op.source = nullptr;
    if (op.fillInto) {
        // A kept copy never filled (the step was dropped, or the target failed) would
        // show empty in later frames: it goes, to be made again.
        _resampled.unfilled(op.fillInto);
        cairo_surface_destroy(op.fillInto);
        op.fillInto = nullptr;
    }
}

void CairoRenderer::record(DrawOp&& op) {
    if (top().stencil) {
        // Ink of the stencil being drawn; the content of a clip nested in it counts
        // when that clip ends.
        if (!_clips.back().contentStarted) _clips.back().ink = _clips.back().ink.unite(op.box);
    } else {
        const double seen = op.kind == DrawOp::Kind::Picture ? op.alpha : op.a;
        if (seen <= 0 || !op.box.meets(visible())) {
            release(op);
            return;
        }
    }
    _ops.push_back(std::move(op));
}

void CairoRenderer::fillRect(const Rect& rect, const Color4& color, const AffineTransform& transform,
                             const VisitState& state) {
    if (!drawing()) return;
    DrawOp op = rectStep(rect, transform);
    setColor(op, color, state);
    record(std::move(op));
}

void CairoRenderer::recordOpaqueRect(const Rect& rect, const AffineTransform& transform) {
    DrawOp op = rectStep(rect, transform);
    op.r = op.g = op.b = op.a = 1;
    record(std::move(op));
}

DrawOp CairoRenderer::rectStep(const Rect& rect, const AffineTransform& transform) const {
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.matrix = deviceMatrix(transform);
    op.x = rect.minX();
    op.y = rect.minY();
    op.w = rect.size.width;
    op.h = rect.size.height;
    op.box = boxOf(op.matrix, op.x, op.y, op.w, op.h);
    return op;
}

void CairoRenderer::fillScreen(const Color4& color) {
    if (!drawing()) return;
    DrawOp op = wholeTarget(DrawOp::Kind::Screen, color);
    if (top().stencil) {
        // A stencil covers everything: as the whole target.
        op.box = {0, 0, _width, _height};
    }
    record(std::move(op));
}
cairo_surface_t* CairoRenderer::placeholderSurface(const Texture& texture) {
    auto found = _placeholders.find(texture.name());
    if (found != _placeholders.end()) {
        found->second.lastUsed = _frameNumber;
        return found->second.surface;
    }
    const int w = texture.pixelsWide(), h = texture.pixelsHigh();
    // Kept while in use and then let go, like the tinted copies below (see PixelPages).
    cairo_surface_t* s = PixelPages::create(w, h);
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
    // A file's picture not decoded yet is asked for ahead and left out of this frame when
    // the renderer decodes ahead, else decoded here. One that fails to decode draws as
    // its placeholder.
    if (_decodeAhead && texture->needsDecode() &&
        PictureLoader::instance().request(texture, PictureLoader::Need::OnScreen, _drawOrder++)) {
        ++_waiting;
        return nullptr;
    }
    cairo_surface_t* base = texture->surface();
    if (base == nullptr) base = placeholderSurface(*texture);
    if (!base || cairo_surface_status(base) != CAIRO_STATUS_SUCCESS) return nullptr;
    const Rect& r = frame.rect();
    const bool whole = coversTexture(frame);
    if (isWhite(tint) && whole) return cairo_surface_reference(base);

    // A tinted picture or a frame cut from a larger texture: a copy of its own, kept
    // while it is in use (bands read it from several threads; a plain image surface is
    // safe for that, a view into another surface is not).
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
    cairo_surface_t* copy = PixelPages::create(w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, base, -r.minX(), -r.minY());
    cairo_paint(cr);
    cairo_destroy(cr);
    if (!isWhite(tint)) tintPixels(copy, tint);
    else cairo_surface_flush(copy);
    _tinted[key] = {copy, texture, _frameNumber};
    return cairo_surface_reference(copy);
}

void CairoRenderer::recordPicture(cairo_surface_t* source, double w, double h, const AffineTransform& toNode,
                                  const AffineTransform& transform, const VisitState& state, bool still) {
    const Layer& layer = top();
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.source = source;
    op.matrix = deviceMatrix(transform * toNode);
    op.alpha = opacityOf(state);
    // A stencil takes only the picture's shape; elsewhere an erasing sprite takes alpha
    // away from what is under it.
    if (!layer.stencil && state.blend.erases()) op.blend = CAIRO_OPERATOR_DEST_OUT;
    op.w = w;
    op.h = h;
    op.box = boxOf(op.matrix, 0, 0, w, h);
    cairo_matrix_t& m = op.matrix;
    // On whole pixels at scale 1 (mirrored or not) the pixels are copied as they are.
    const bool unit = nearWhole(m.xx) && nearWhole(m.yy) && std::abs(std::abs(m.xx) - 1) < kExact &&
                      std::abs(std::abs(m.yy) - 1) < kExact && std::abs(m.xy) < kExact && std::abs(m.yx) < kExact;
    if (_exactCopies && unit && nearWhole(m.x0) && nearWhole(m.y0)) {
        m.xx = std::round(m.xx);
        m.yy = std::round(m.yy);
        m.xy = m.yx = 0;
        m.x0 = std::round(m.x0);
        m.y0 = std::round(m.y0);
        op.filter = CAIRO_FILTER_NEAREST;
    } else if (still && _exactCopies && !layer.stencil && op.box.meets(visible())) {
        PixelBox fill;
        if (cairo_surface_t* copy = _resampled.lookup(source, m, w, h, op.box, visible(), _frameNumber, fill)) {
            if (fill.empty()) {
                cairo_surface_destroy(op.source);
                op.source = copy;
                op.filter = CAIRO_FILTER_NEAREST;
            } else {
                // A new kept copy: filled with the frame's other filtered copies.
                op.fillInto = copy;
                op.prepare = true;
                op.area = fill;
            }
        }
    }
    if (op.filter != CAIRO_FILTER_NEAREST && !op.prepare) {
        op.prepare = true;
        op.area = op.box.intersect(layer.stencil ? PixelBox{0, 0, _width, _height} : visible());
    }
    if (layer.stencil) {
        // A stencil's shape must end exactly at the picture's edge: the edge pixels are
        // stretched to it and nothing is drawn beyond.
        op.extend = CAIRO_EXTEND_PAD;
        op.clipToRect = true;
        op.x = op.y = 0;
    }
    // On screen the source is exactly the frame's pixels and does not repeat, so
    // painting it covers the picture's box (its edge softened by the filter) without
    // the cost of a clip.
    record(std::move(op));
}

void CairoRenderer::drawPicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY,
                                const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || dest.size.width <= 0 || dest.size.height <= 0) return;
    const Layer& layer = top();
    if (layer.stencil && !layer.alphaTest) {
        recordOpaqueRect(dest, transform);
        return;
    }
    const Size& part = frame.rect().size;
    if (part.width <= 0 || part.height <= 0) return;
    if (!layer.stencil && state.opacity <= 0) return;
    // Picture pixels (origin top-left, y down) to node space, mirrored when flipped.
    const double sx = dest.size.width / part.width, sy = dest.size.height / part.height;
    AffineTransform toNode{flipX ? -sx : sx, 0, 0, flipY ? sy : -sy, flipX ? dest.maxX() : dest.minX(),
                           flipY ? dest.minY() : dest.maxY()};
    if (offScreen(transform * toNode, part.width, part.height, frame)) return;
    cairo_surface_t* source = pictureSource(frame, layer.stencil ? Color3{} : state.color);
    if (!source) return;
    recordPicture(source, part.width, part.height, toNode, transform, state,
                  !RenderTexture::isDrawnInto(frame.texture()->surface()));
}

void CairoRenderer::drawWavePicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY,
                                    const WaveWarp::Shape& wave, const AffineTransform& transform,
                                    const VisitState& state) {
    if (!drawing() || dest.size.width <= 0 || dest.size.height <= 0) return;
    const Layer& layer = top();
    const Size& part = frame.rect().size;
    if (layer.stencil || part.width <= 0 || part.height <= 0) {
        drawPicture(frame, dest, flipX, flipY, transform, state);
        return;
    }
    if (state.opacity <= 0) return;
    const int pad = WaveWarp::padFor(wave);
    // The warped picture is pad rows taller at each end: the same scale, reaching
    // beyond dest by pad rows (in node units) above and below.
    const double sx = dest.size.width / part.width, sy = dest.size.height / part.height;
    const double top = flipY ? dest.minY() - pad * sy : dest.maxY() + pad * sy;
    AffineTransform toNode{flipX ? -sx : sx, 0, 0, flipY ? sy : -sy, flipX ? dest.maxX() : dest.minX(), top};
    if (offScreen(transform * toNode, part.width, part.height + 2 * pad, frame)) return;
    cairo_surface_t* plain = pictureSource(frame, state.color);
    if (!plain) return;
    cairo_surface_t* source = WaveWarp::warp(plain, wave);
    cairo_surface_destroy(plain);
    if (!source) return;
    recordPicture(source, part.width, part.height + 2 * pad, toNode, transform, state, false);
}

void CairoRenderer::drawMeshPicture(const SpriteFrame& frame, const Rect& dest,
                                    const std::vector<MeshTriangle>& triangles, const AffineTransform& transform,
                                    const VisitState& state) {
    if (!drawing() || dest.size.width <= 0 || dest.size.height <= 0) return;
    const Layer& layer = top();
    const Size& part = frame.rect().size;
    if (layer.stencil || part.width <= 0 || part.height <= 0) {
        drawPicture(frame, dest, false, false, transform, state);
        return;
    }
    if (state.opacity <= 0) return;
    cairo_surface_t* source = pictureSource(frame, state.color);
    if (!source) return;
    // Picture pixels (origin top-left, y down) to node space at rest.
    const double sx = dest.size.width / part.width, sy = dest.size.height / part.height;
    const AffineTransform toNode{sx, 0, 0, -sy, dest.minX(), dest.maxY()};
    const AffineTransform toPixels = toNode.inverse();
    for (const MeshTriangle& t : triangles) {
        // The map that takes the triangle at rest onto the moved one.
        const Vec2 a = t.from[1] - t.from[0], b = t.from[2] - t.from[0];
        const double det = a.x * b.y - a.y * b.x;
        if (std::abs(det) < 1e-9) continue;
        const Vec2 p = t.to[1] - t.to[0], q = t.to[2] - t.to[0];
        // Columns: M * a = p and M * b = q.
        AffineTransform bend;
        bend.a = (p.x * b.y - q.x * a.y) / det;
        bend.c = (q.x * a.x - p.x * b.x) / det;
        bend.b = (p.y * b.y - q.y * a.y) / det;
        bend.d = (q.y * a.x - p.y * b.x) / det;
        bend.tx = t.to[0].x - (bend.a * t.from[0].x + bend.c * t.from[0].y);
        bend.ty = t.to[0].y - (bend.b * t.from[0].x + bend.d * t.from[0].y);
        DrawOp op;
        op.kind = DrawOp::Kind::Picture;
        op.source = cairo_surface_reference(source);
        op.matrix = deviceMatrix(transform * bend * toNode);
        op.alpha = opacityOf(state);
        op.w = part.width;
        op.h = part.height;
        for (const Vec2& corner : t.from) op.points.push_back(toPixels.apply(corner));
        op.box = boxOfPoints(op.matrix, op.points, 1).intersect(visible());
        record(std::move(op));
    }
    cairo_surface_destroy(source);
}

void CairoRenderer::drawTiledPicture(const SpriteFrame& frame, const Rect& area, const AffineTransform& transform,
                                     const VisitState& state) {
    if (!drawing() || area.size.width <= 0 || area.size.height <= 0) return;
    const Layer& layer = top();
    if (layer.stencil && !layer.alphaTest) {
        recordOpaqueRect(area, transform);
        return;
    }
    if (!layer.stencil && state.opacity <= 0) return;
    // Tile pixels run from the area's top-left corner, y down.
    AffineTransform toNode{1, 0, 0, -1, area.minX(), area.maxY()};
    if (offScreen(transform * toNode, area.size.width, area.size.height, frame)) return;
    cairo_surface_t* source = pictureSource(frame, layer.stencil ? Color3{} : state.color);
    if (!source) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.source = source;
    op.matrix = deviceMatrix(transform * toNode);
    op.extend = CAIRO_EXTEND_REPEAT;
    op.clipToRect = true;
    op.w = area.size.width;
    op.h = area.size.height;
    op.alpha = opacityOf(state);
    op.box = boxOf(op.matrix, 0, 0, op.w, op.h);
    op.prepare = true;
    op.area = op.box.intersect(layer.stencil ? PixelBox{0, 0, _width, _height} : visible());
    record(std::move(op));
}

void CairoRenderer::strokePolyline(const std::vector<Vec2>& points, bool closed, double width, bool roundEnds,
                                   const Color4& color, const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || points.size() < 2 || width <= 0) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Polyline;
    op.matrix = deviceMatrix(transform);
    setColor(op, color, state);
    op.points = points;
    op.closed = closed;
    op.lineWidth = width;
    op.roundEnds = roundEnds;
    // Miter joins reach out to the miter limit (10) times half the width.
    op.box = boxOfPoints(op.matrix, points, roundEnds ? width / 2 : width * 5);
    record(std::move(op));
}

void CairoRenderer::fillPolygon(const std::vector<Vec2>& points, const Color4& color,
                                const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || points.size() < 3) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Polygon;
    op.matrix = deviceMatrix(transform);
    setColor(op, color, state);
    op.points = points;
    op.box = boxOfPoints(op.matrix, points, 0);
    record(std::move(op));
}

void CairoRenderer::fillCircle(const Vec2& center, double radius, const Color4& color,
                               const AffineTransform& transform, const VisitState& state) {
    if (!drawing() || radius <= 0) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Circle;
    op.matrix = deviceMatrix(transform);
    setColor(op, color, state);
    op.x = center.x;
    op.y = center.y;
    op.w = radius;
    op.box = boxOf(op.matrix, center.x - radius, center.y - radius, 2 * radius, 2 * radius);
    record(std::move(op));
}

void CairoRenderer::beginClip(double alphaThreshold, bool inverted) {
    if (!drawing()) return;
    DrawOp op;
    op.kind = DrawOp::Kind::ClipBegin;
    op.threshold = alphaThreshold;
    op.inverted = inverted;
    _clips.push_back({false, _ops.size(), {}, {}});
    _ops.push_back(std::move(op));
    _layers.push_back({true, alphaThreshold < 1});
}

void CairoRenderer::beginClipContent() {
    if (!drawing() || _clips.empty() || _clips.back().contentStarted || !top().stencil) {
        Log::warning("CairoRenderer: beginClipContent without a stencil; ignored");
        return;
    }
    _layers.pop_back();
    Clip& clip = _clips.back();
    DrawOp& begin = _ops[clip.beginOp];
    // The content can show under the stencil's ink only (anywhere, when inverted),
    // and never beyond what the clip around it lets through.
    const PixelBox around = visible();
    begin.box = clip.ink.intersect({0, 0, _width, _height});
    clip.shows = begin.inverted ? around : clip.ink.intersect(around);
    clip.contentStarted = true;
    DrawOp op;
    op.kind = DrawOp::Kind::ClipContent;
    op.box = clip.shows;
    _ops.push_back(std::move(op));
}

void CairoRenderer::endClip() {
    if (!drawing() || _clips.empty() || !_clips.back().contentStarted || top().stencil) {
        Log::warning("CairoRenderer: endClip without clip content; ignored");
        return;
    }
    const Clip clip = _clips.back();
    _clips.pop_back();
    DrawOp op;
    op.kind = DrawOp::Kind::ClipEnd;
    _ops.push_back(std::move(op));
    // A clip drawn inside another clip's stencil is part of that stencil's ink.
    if (top().stencil && !_clips.empty()) _clips.back().ink = _clips.back().ink.unite(clip.shows);
}

void CairoRenderer::purgeCaches() {
    auto stale = [this](const auto& entry) {
        if (_frameNumber - entry.second.lastUsed <= kCacheFrames) return false;
        // Their pages are handed back on a worker, not in the frame.
        PictureLoader::dispose(entry.second.surface);
        return true;
    };
    std::erase_if(_tinted, stale);
    std::erase_if(_placeholders, stale);
    _resampled.purge(_frameNumber);
}

}  // namespace engine
