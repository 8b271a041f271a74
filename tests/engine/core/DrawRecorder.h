#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing but makes the director walk the tree, and keeps the
// screen fills (the fade overlay) of each frame.
class DrawRecorder : public Renderer {
public:
    bool drawsPixels() const override { return true; }
    void beginFrame(const Size&, const Color4&) override {
        ++frames;
        lastFill = Color4{0, 0, 0, 0};
    }
    void endFrame() override {}
    void fillRect(const Rect&, const Color4&, const AffineTransform&, const VisitState&) override {}
    void fillScreen(const Color4& color) override { lastFill = color; }

    int frames = 0;
    Color4 lastFill{0, 0, 0, 0};
};

}  // namespace engine
