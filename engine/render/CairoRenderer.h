#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Draws the tree with Cairo into an ARGB32 image surface (premultiplied alpha) of the
// window's size. The engine's space has y up; the surface has y down: the flip is made
// once, in the root matrix, and every primitive draws through it.
//
// Tint multiplies a picture's colour channels (white leaves the pixels exactly as
// they are): a tinted copy of the picture is made on the CPU and kept while it is in
// use. A placeholder picture is a box in its placeholder colour with its name written
// on it. Clipping records the stencil, turns it into an A8 mask (tested against the
// alpha threshold) over the stencil's extent, draws the content into a group limited
// to that extent and paints the group through the mask.
//
// The same tree gives the same pixels whether or not a window shows them.
class CairoRenderer : public Renderer {
public:
    CairoRenderer();
    ~CairoRenderer() override;
    CairoRenderer(const CairoRenderer&) = delete;
    CairoRenderer& operator=(const CairoRenderer&) = delete;

    bool drawsPixels() const override { return true; }
    // Clears the renderer's own surface (made anew when the size changes) to `clear`.
    void beginFrame(const Size& screen, const Color4& clear) override;
    // Draws the next frame onto `target`, an ARGB32 image surface the caller keeps,
    // without clearing it. engineToTarget maps the engine space the nodes are drawn in
    // to the target's own space (origin lower left, y up, one unit a pixel).
    void beginOnSurface(cairo_surface_t* target, const AffineTransform& engineToTarget);
    void endFrame() override;

    // The renderer's own surface holding the last frame (nullptr before the first).
    cairo_surface_t* surface() const { return _frame; }
    // Writes the last frame as a PNG into the writable folder (see PngWriter).
    bool savePng(std::string_view path) const;

    void fillRect(const Rect& rect, const Color4& color, const AffineTransform& transform,
                  const VisitState& state) override;
    void fillScreen(const Color4& color) override;
    void drawPicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY,
                     const AffineTransform& transform, const VisitState& state) override;
    void drawTiledPicture(const SpriteFrame& frame, const Rect& area, const AffineTransform& transform,
                          const VisitState& state) override;
    void strokePolyline(const std::vector<Vec2>& points, bool closed, double width, bool roundEnds,
                        const Color4& color, const AffineTransform& transform, const VisitState& state) override;
    void fillPolygon(const std::vector<Vec2>& points, const Color4& color, const AffineTransform& transform,
                     const VisitState& state) override;
    void fillCircle(const Vec2& center, double radius, const Color4& color, const AffineTransform& transform,
                    const VisitState& state) override;
    void beginClip(double alphaThreshold, bool inverted) override;
    void beginClipContent() override;
    void endClip() override;

private:
    // A surface drawn into: the frame's target, or a clip's stencil, recorded so that
    // its extent is known before any mask is made.
    struct Layer {
        cairo_t* cr = nullptr;
        cairo_surface_t* recording = nullptr;  // owned, for a stencil layer
        bool stencil = false;
        bool alphaTest = false;
    };
    struct Clip {
        double threshold = 1;
        bool inverted = false;
        bool contentStarted = false;
        cairo_surface_t* mask = nullptr;  // owned A8 mask, once the content has begun
    };
    // A picture prepared for drawing: a tinted copy or a placeholder's labelled box.
    struct Cached {
        cairo_surface_t* surface = nullptr;
        std::weak_ptr<Texture> texture;  // tells a reused address from the original
        std::uint64_t lastUsed = 0;
    };
    using TintKey = std::tuple<const Texture*, int, int, int, int, std::uint32_t>;

    bool drawing() const { return !_layers.empty(); }
    Layer& top() { return _layers.back(); }
    // Saves the top context and sets its matrix to the root times transform.
    cairo_t* begin(const AffineTransform& transform);
    // Sets the source colour: color times the state's tint and opacity (in a stencil:
    // white, alpha only from the colour, or opaque when no alpha is tested).
    void setColor(cairo_t* cr, const Color4& color, const VisitState& state);
    double opacityOf(const VisitState& state) const;
    // The frame's pixels as a surface the caller destroys: tinted and cut to the
    // frame's region when needed. nullptr when the picture cannot be drawn.
    cairo_surface_t* pictureSource(const SpriteFrame& frame, const Color3& tint);
    cairo_surface_t* placeholderSurface(const Texture& texture);
    void fillOpaqueRect(const Rect& rect, const AffineTransform& transform);
    // The stencil's recording as an A8 mask in the target's device space, tested
    // against the threshold and inverted as the clip asks; covers only the stencil's
    // extent unless inverted. Sets `box` to the area the content can show in.
    cairo_surface_t* makeMask(cairo_surface_t* recording, const Clip& clip, cairo_rectangle_int_t& box) const;
    void purgeCaches();

    cairo_surface_t* _frame = nullptr;  // owned, the renderer's own target
    std::vector<Layer> _layers;
    std::vector<Clip> _clips;
    cairo_matrix_t _root{};
    int _width = 0;
    int _height = 0;
    std::uint64_t _frameNumber = 0;
    std::map<TintKey, Cached> _tinted;
    std::map<std::string, Cached, std::less<>> _placeholders;
};

}  // namespace engine
