#pragma once

#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/WaveWarp.h"

namespace engine {

class Node;
class SpriteFrame;
struct VisitState;

// Draws a frame. Nodes call the primitives from their draw(); transforms map the
// node's space to the screen (origin lower left, y up). Every primitive multiplies its
// colour by state.color and its alpha by state.opacity. The primitives after
// fillScreen do nothing unless a renderer draws them, so a renderer that only records
// frames need not name them.
//
// The null renderer draws nothing and is the default for headless runs and tests;
// the director then does not walk the tree at all.
class Renderer {
public:
    virtual ~Renderer() = default;

    // False for a renderer that produces no pixels.
    virtual bool drawsPixels() const = 0;
    // Whether pictures not decoded yet are decoded ahead on PictureLoader's workers and
    // left out of the frames until they are ready (else a frame decodes what it draws).
    virtual bool decodesAhead() const { return false; }
    // How many pictures on screen the frame being drawn left out, not decoded yet.
    virtual int picturesWaiting() const { return 0; }
    virtual void beginFrame(const Size& screen, const Color4& clear) = 0;
    virtual void endFrame() = 0;

    // A solid rectangle in node space.
    virtual void fillRect(const Rect& rect, const Color4& color, const AffineTransform& transform,
                          const VisitState& state) = 0;
    // A colour over the whole screen (the fade of a scene change).
    virtual void fillScreen(const Color4& color) = 0;

    // The frame's picture stretched over `dest` (node space), mirrored inside it when
    // flipX / flipY are set. A placeholder frame draws as a labelled box.
    virtual void drawPicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY,
                             const AffineTransform& transform, const VisitState& state) {}
    // The frame's picture as the water-surface wave of that shape (in the picture's
    // pixels, see WaveWarp), over `dest` stretched by the rows the wave adds above and
    // below. A renderer without the effect draws the plain picture.
    virtual void drawWavePicture(const SpriteFrame& frame, const Rect& dest, bool flipX, bool flipY,
                                 const WaveWarp::Shape& wave, const AffineTransform& transform,
                                 const VisitState& state) {
        drawPicture(frame, dest, flipX, flipY, transform, state);
    }
    // The frame's picture over `dest` (node space) bent by a mesh: each triangle of the
    // picture, given by its corners at rest (`from`, node space inside dest), is drawn
    // stretched onto the same triangle with its corners moved (`to`). A renderer without
    // meshes draws the plain picture.
    struct MeshTriangle {
        Vec2 from[3];
        Vec2 to[3];
    };
    virtual void drawMeshPicture(const SpriteFrame& frame, const Rect& dest, const std::vector<MeshTriangle>& triangles,
                                 const AffineTransform& transform, const VisitState& state) {
        drawPicture(frame, dest, false, false, transform, state);
    }
    // The frame's picture repeated over `area` (node space), tiles starting at the
    // area's top-left corner.
    virtual void drawTiledPicture(const SpriteFrame& frame, const Rect& area, const AffineTransform& transform,
                                  const VisitState& state) {}
    // A line through the points (closed back to the first when asked), `width` node
    // units wide; round caps and joins when roundEnds is set, else butt caps and miter joins.
    virtual void strokePolyline(const std::vector<Vec2>& points, bool closed, double width, bool roundEnds,
                                const Color4& color, const AffineTransform& transform,
                                const VisitState& state) {}
    // A filled polygon (non-zero winding).
    virtual void fillPolygon(const std::vector<Vec2>& points, const Color4& color, const AffineTransform& transform,
                             const VisitState& state) {}
    virtual void fillCircle(const Vec2& center, double radius, const Color4& color,
                            const AffineTransform& transform, const VisitState& state) {}

    // Clipping, as a clipping node drives it:
    //   beginClip(alphaThreshold, inverted);   draw the stencil ...
    //   beginClipContent();                    draw the content ...
    //   endClip();
    // The content shows only where the stencil's alpha exceeds alphaThreshold * 255
    // (only outside it when inverted). A threshold of 1 or more tests no alpha:
    // everything the stencil covers counts, pictures as their whole boxes. Clips nest.
    virtual void beginClip(double alphaThreshold, bool inverted) {}
    virtual void beginClipContent() {}
    virtual void endClip() {}
};

}  // namespace engine
