#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing: headless runs and tests.
class NullRenderer : public Renderer {
public:
    bool drawsPixels() const override { return false; }
    void beginFrame(const Size&, const Color4&) override {}
    void endFrame() override {}
    void fillRect(const Rect&, const Color4&, const AffineTransform&, const VisitState&) override {}
    void fillScreen(const Color4&) override {}
};

}  // namespace engine
