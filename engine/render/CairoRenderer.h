#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/PixelBox.h"
#include "engine/render/DrawOp.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResampleCache.h"

namespace engine {

class Texture;

// Draws the tree with Cairo into an ARGB32 image surface (premultiplied alpha) of the
// window's size. The engine's space has y up; the surface has y down: the flip is made
// once, in the root matrix, and every primitive draws through it.
//
// Visiting the tree records the frame as a list of drawing steps (DrawOp); endFrame
// paints them in horizontal bands, on up to BandPool::kMaxBands threads at once, and
// returns once every band is done. Any number of bands gives the same pixels as one.
//
// What makes a frame cheap: a step that lies wholly outside the target (or outside
// the clip it is drawn in) or is fully transparent is dropped when it is recorded; a
// picture that lands on whole pixels at scale 1 is copied without filtering (bilinear
// filtering stays where it is scaled, turned or between pixels); a filtered picture that
// stays still is filtered once and then copied (ResampleCache).
//
// Tint multiplies a picture's colour channels (white leaves the pixels exactly as
// they are): a tinted copy of the picture is made on the CPU and kept while it is in
// use, and so is the copy of a frame that is part of a larger texture. A placeholder
// picture is a box in its placeholder colour with its name written on it. Clipping
// draws the stencil into an A8 mask (tested against the alpha threshold) over the
// stencil's extent, draws the content into a group limited to that extent and paints
// the group through the mask.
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

    // How many threads endFrame paints with at once (1 ... BandPool::kMaxBands; the
    // default is the number of cores, at most kMaxBands). The frame is cut into up to
    // kBandsPerThread bands a thread, of kMinBandRows rows at least, handed out to the
    // threads as they come free; with one thread it is painted as one band.
    void setBands(int bands);
    int bands() const { return _bands; }
    static constexpr int kMinBandRows = 64;
    static constexpr int kBandsPerThread = 3;
    // A filtered copy of at least this many pixels is filled in runs of kMinBandRows rows
    // or more, shared among the frame's threads.
    static constexpr long kCutPixels = 128 * 1024;
    // Whether a picture not decoded yet is asked of PictureLoader and left out of the
    // frame until it is ready (off by default: every picture drawn is decoded first, as
    // a snapshot or a shot needs). On, pictures within a screen of the visible area are
    // asked for too, nearest first.
    void setDecodeAhead(bool on) { _decodeAhead = on; }
    bool decodesAhead() const override { return _decodeAhead; }
    int picturesWaiting() const override { return _waiting; }
    // Whether pictures on whole pixels at scale 1 are copied unfiltered (the default);
    // off, every picture is filtered, as a measure to compare with.
    void setExactCopies(bool on) { _exactCopies = on; }

    // The renderer's own surface holding the last frame (nullptr before the first).
    cairo_surface_t* surface() const { return _frame; }
    // Writes the last frame as a PNG into the writable folder (see PngWriter).
    bool savePng(std::string_view path) const;

    void fillRect(const Rect& rect, const Color4& color, const AffineTransform& transform,
                  const VisitState& state) override;
    void fillScreen(const Color4& color) override;
    void drawPicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY,
                     const AffineTransform& transform, const VisitState& state) override;
    void drawMeshPicture(const SpriteFrame& frame, const Rect& dest, const std::vector<MeshTriangle>& triangles,
                         const AffineTransform& transform, const VisitState& state) override;
    void drawTiledPicture(const SpriteFrame& frame, const Rect& area, const AffineTransform& transform,
                          const VisitState& state) override;
    void drawWavePicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY, const WaveWarp::Shape& wave,
                         const AffineTransform& transform, const VisitState& state) override;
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
    // The recording's view of the surface drawn into: the frame's target or a clip's stencil.
    struct Layer {
        bool stencil = false;
        bool alphaTest = false;
    };
    struct Clip {
        bool contentStarted = false;
        std::size_t beginOp = 0;  // index of its ClipBegin step
        PixelBox ink;             // the stencil steps' pixels so far
        PixelBox shows;           // where its content can show, once it has begun
    };
    // A picture prepared for drawing: a tinted or cut-out copy or a placeholder's box.
    struct Cached {
        cairo_surface_t* surface = nullptr;
        std::weak_ptr<Texture> texture;  // tells a reused address from the original
        std::uint64_t lastUsed = 0;
    };
    using TintKey = std::tuple<const Texture*, int, int, int, int, std::uint32_t>;

    bool drawing() const { return _recording; }
    const Layer& top() const { return _layers.back(); }
    // The root matrix times transform: node space to target pixels.
    cairo_matrix_t deviceMatrix(const AffineTransform& transform) const;
    // Whether a w x h picture drawn through toDevice (node space to the frame) lies
    // wholly outside what is visible, outside a stencil.
    // Off screen, a picture within a screen of the visible area is asked for ahead.
    bool offScreen(const AffineTransform& toDevice, double w, double h, const SpriteFrame& frame);
    // Sets the step's colour: color times the state's tint and opacity (in a stencil:
    // white, alpha only from the colour, or opaque when no alpha is tested).
    void setColor(DrawOp& op, const Color4& color, const VisitState& state) const;
    double opacityOf(const VisitState& state) const;
    // Where steps can show now: the target, or the innermost clip's content box.
    PixelBox visible() const;
    // Keeps the step unless it cannot change a pixel; a stencil step widens its clip's ink.
    void record(DrawOp&& op);
    // Lets go of what a step holds once it is painted or dropped.
    void release(DrawOp& op);
    // The frame's pixels as a plain image surface the caller releases: tinted and cut to
    // the frame's region when needed. nullptr when the picture cannot be drawn.
    cairo_surface_t* pictureSource(const SpriteFrame& frame, const Color3& tint);
    cairo_surface_t* placeholderSurface(const Texture& texture);
    void recordOpaqueRect(const Rect& rect, const AffineTransform& transform);
    // A fill step of the rectangle, without its colour.
    DrawOp rectStep(const Rect& rect, const AffineTransform& transform) const;
    // A picture step for `source` (pixels w x h) placed by toNode in node space.
    // still: the pixels do not change while shown, so a filtered copy may be kept.
    void recordPicture(cairo_surface_t* source, double w, double h, const AffineTransform& toNode,
                       const AffineTransform& transform, const VisitState& state, bool still);
    // Filters every step that asks for it into its own copy, on the band threads.
    void prepareFiltered();
    void paintBands();
    void purgeCaches();

    cairo_surface_t* _frame = nullptr;   // owned, the renderer's own target
    cairo_surface_t* _target = nullptr;  // the surface the frame being recorded goes to
    bool _recording = false;
    std::vector<DrawOp> _ops;
    std::vector<Layer> _layers;
    std::vector<Clip> _clips;
    cairo_matrix_t _root{};
    int _width = 0;
    int _height = 0;
    int _bands = 1;
    bool _exactCopies = true;
    bool _decodeAhead = false;
    int _waiting = 0;          // pictures on screen left out of this frame
    double _drawOrder = 0;     // pictures asked for on screen so far this frame
    std::uint64_t _frameNumber = 0;
    std::map<TintKey, Cached> _tinted;
    std::map<std::string, Cached, std::less<>> _placeholders;
    ResampleCache _resampled;
};

}  // namespace engine
