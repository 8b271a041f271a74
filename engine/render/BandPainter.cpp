/*
 * Replays a list of draw steps with cairo onto a slice of the target image, working through two
 * stacks. The top of _targets is the context that steps draw on, and _clips holds the clips now
 * open. ClipBegin pushes a mask and a context for it; ClipContent drops that context, turns the
 * drawn ink into the final mask and collects what follows in a group on the context below; ClipEnd
 * composites that group through the mask. These three steps must therefore arrive in that order
 * and properly nested.
 */
#include "engine/render/BandPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A8 mask: every pixel above the threshold becomes fully on, the rest off; then
// inverted when asked.
void shapeMask(cairo_surface_t* mask, int threshold, bool binary, bool inverted) {
    // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            unsigned v = row[x];
            // With threshold 127, a value of 128 becomes 255 and 127 becomes 0. Without binary the
            // soft coverage stays, and inverting turns 200 into 55.
            if (binary) v = static_cast<int>(v) > threshold ? 255 : 0;
            row[x] = static_cast<unsigned char>(inverted ? 255 - v : v);
        }
    }
    cairo_surface_mark_dirty(mask);
}

}  // namespace

BandPainter::BandPainter(cairo_surface_t* target, int y0, int y1) {
    const int w = cairo_image_surface_get_width(target);
    const int stride = cairo_image_surface_get_stride(target);
    unsigned char* data = cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(y0) * stride;
    _band = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, std::max(0, y1 - y0), stride);
    // Steps are in the target's pixels: the band's first row is the target's row y0.
    cairo_surface_set_device_offset(_band, 0, -y0);
    _bandBox = {0, y0, w, y1};
    _targets.push_back({cairo_create(_band), false});
}

BandPainter::~BandPainter() {
    while (!_clips.empty()) {
        if (_targets.back().stencil) {
            cairo_destroy(_targets.back().cr);
            _targets.pop_back();
        } else {
            endClip();
        }
    }
    for (Target& t : _targets) cairo_destroy(t.cr);
    cairo_surface_flush(_band);
    // Finishing ends the band's use of the target's pixels; that memory belongs to the target
    // surface and is not freed here.
    cairo_surface_finish(_band);
    cairo_surface_destroy(_band);
}

void BandPainter::paint(const std::vector<DrawOp>& ops) {
    if (_bandBox.empty()) return;
    for (const DrawOp& op : ops) step(op);
}

void BandPainter::step(const DrawOp& op) {
    using K = DrawOp::Kind;
    // Clip steps bypass the box test below: even a clip wholly outside the band must push and pop,
    // or the stacks would no longer match the steps.
    switch (op.kind) {
        case K::ClipBegin: beginClip(op); return;
        case K::ClipContent: beginContent(op); return;
        case K::ClipEnd: endClip(); return;
        default: break;
    }
    const Target& target = _targets.back();
    // A stencil mask covers only its box inside the band: steps beyond it cannot matter.
    const PixelBox reach = target.stencil ? _clips.back().box : _bandBox;
    if (!op.box.meets(reach)) return;
    cairo_t* cr = target.cr;
    // Save and restore keep one step's matrix, operator and triangle clip from leaking into the
    // next, so a kind that sets no operator draws with cairo's default, OVER.
    cairo_save(cr);
    cairo_set_matrix(cr, &op.matrix);
    switch (op.kind) {
        case K::Clear:
            // SOURCE replaces the pixels, alpha included, where a Screen step blends over them.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgba(cr, op.r, op.g, op.b, op.a);
            cairo_paint(cr);
            break;
        case K::Screen:
            cairo_set_source_rgba(cr, op.r, op.g, op.b, op.a);
            cairo_paint(cr);
            break;
        case K::Fill:
            cairo_set_source_rgba(cr, op.r, op.g, op.b, op.a);
            cairo_rectangle(cr, op.x, op.y, op.w, op.h);
            cairo_fill(cr);
            break;
        case K::Picture:
            cairo_set_operator(cr, op.blend);
            usePictureOf(cr, op);
            if (!op.points.empty()) {
                // A piece of a bent picture: only its triangle, in the picture's pixels.
                cairo_move_to(cr, op.points[0].x, op.points[0].y);
                for (std::size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, op.points[i].x, op.points[i].y);
                cairo_close_path(cr);
                cairo_clip(cr);
            }
            cairo_paint_with_alpha(cr, op.alpha);
            break;
        case K::Polyline:
            cairo_set_source_rgba(cr, op.r, op.g, op.b, op.a);
            cairo_set_line_width(cr, op.lineWidth);
            cairo_set_line_cap(cr, op.roundEnds ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, op.roundEnds ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
            // A polyline needs at least one point, as points[0] is read unconditionally; the same
            // holds for a polygon.
            cairo_move_to(cr, op.points[0].x, op.points[0].y);
            for (std::size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, op.points[i].x, op.points[i].y);
            if (op.closed) cairo_close_path(cr);
            cairo_stroke(cr);
            break;
        case K::Polygon:
            cairo_set_source_rgba(cr, op.r, op.g, op.b, op.a);
            cairo_move_to(cr, op.points[0].x, op.points[0].y);
            for (std::size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, op.points[i].x, op.points[i].y);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case K::Circle:
            cairo_set_source_rgba(cr, op.r, op.g, op.b, op.a);
            cairo_new_sub_path(cr);
            // The radius comes in w; h is not used.
            cairo_arc(cr, op.x, op.y, op.w, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            break;
        default:
            break;
    }
    cairo_restore(cr);
}

void BandPainter::beginClip(const DrawOp& op) {
    Clip clip;
    clip.threshold = op.threshold;
    clip.inverted = op.inverted;
    // Where the clip's content can show in this band: under the stencil's ink, or
    // anywhere for an inverted clip.
    const PixelBox within = _targets.back().stencil ? _clips.back().box : _bandBox;
    clip.box = op.inverted ? within : op.box.intersect(within);
    clip.mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, clip.box.width()),
                                           std::max(1, clip.box.height()));
    // For a box starting at (40, 100), target pixel (40, 100) lands on mask pixel (0, 0), so
    // stencil steps keep their target coordinates.
    cairo_surface_set_device_offset(clip.mask, -clip.box.x0, -clip.box.y0);
    _clips.push_back(clip);
    _targets.push_back({cairo_create(clip.mask), true});
}

void BandPainter::beginContent(const DrawOp&) {
    cairo_destroy(_targets.back().cr);
    _targets.pop_back();
    Clip& clip = _clips.back();
    // A threshold of 0.5 gives floor(127.5) = 127, so coverage of 128 and up counts as ink. At 1
    // or above no cut is made and antialiased edges stay soft.
    const int threshold = static_cast<int>(std::floor(clip.threshold * 255));
    shapeMask(clip.mask, threshold, clip.threshold < 1, clip.inverted);
    cairo_t* cr = _targets.back().cr;
    // This save stays open across the content steps until the restore in endClip.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, clip.box.x0, clip.box.y0, clip.box.width(), clip.box.height());
    cairo_clip(cr);
    // Content collects on a transparent group, so its blend operators and any Clear act on the
    // group alone, not on the picture beneath.
    cairo_push_group(cr);
}

void BandPainter::endClip() {
    // Copied, because pop_back destroys the element while its mask is still needed below.
    Clip clip = _clips.back();
    _clips.pop_back();
    cairo_t* cr = _targets.back().cr;
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, content);
    // The mask's device offset already places it at its box, hence 0, 0.
    cairo_mask_surface(cr, clip.mask, 0, 0);
    cairo_restore(cr);
    cairo_pattern_destroy(content);
    cairo_surface_destroy(clip.mask);
}

}  // namespace engine
