#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Node;
struct VisitState;

// Draws a frame. Nodes call the primitives from their draw(); transforms map the
// node's space to the screen (origin lower left, y up).
//
// The null renderer draws nothing and is the default for headless runs and tests;
// the director then does not walk the tree at all.
class Renderer {
public:
    virtual ~Renderer() = default;

    // False for a renderer that produces no pixels.
    virtual bool drawsPixels() const = 0;
    virtual void beginFrame(const Size& screen, const Color4& clear) = 0;
    virtual void endFrame() = 0;

    // A solid rectangle in node space.
    virtual void fillRect(const Rect& rect, const Color4& color, const AffineTransform& transform,
                          const VisitState& state) = 0;
    // A colour over the whole screen (the fade of a scene change).
    virtual void fillScreen(const Color4& color) = 0;
};

}  // namespace engine
