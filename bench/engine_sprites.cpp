// Building and destroying many sprites, and drawing a screen full of them.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/TextureCache.h"

namespace {

constexpr int kSprites = 1000;

void quietLog() {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
}

std::vector<std::string> missingNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kSprites; ++i) names.push_back("bench/missing/" + std::to_string(i) + ".png");
    return names;
}

// A real 128 x 128 texture in the cache under "bench/real.png".
void addSharedTexture() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 128);
    engine::TextureCache::instance().addImageFromSurface("bench/real.png", surface);
    cairo_surface_destroy(surface);
}

// Each round adds 1,000 sprites of the given pictures to a parent, then destroys them.
void buildAndDestroy(benchmark::State& state, const std::vector<std::string>& pictures) {
    for (auto _ : state) {
        auto parent = engine::Node::create();
        for (const std::string& picture : pictures) {
            auto s = engine::Sprite::create(picture);
            s->setPosition(10, 10);
            parent->addChild(s);
        }
        benchmark::DoNotOptimize(parent->getChildrenCount());
        parent->removeAllChildren();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pictures.size()));
    engine::TextureCache::instance().removeAll();
}

// 1,000 different missing pictures: placeholders, cached after the first round.
void BM_BuildAndDestroyPlaceholderSprites(benchmark::State& state) {
    quietLog();
    buildAndDestroy(state, missingNames());
}
BENCHMARK(BM_BuildAndDestroyPlaceholderSprites)->Unit(benchmark::kMicrosecond);

// 1,000 sprites sharing one real texture.
void BM_BuildAndDestroySharedTextureSprites(benchmark::State& state) {
    quietLog();
    addSharedTexture();
    buildAndDestroy(state, std::vector<std::string>(kSprites, "bench/real.png"));
}
BENCHMARK(BM_BuildAndDestroySharedTextureSprites)->Unit(benchmark::kMicrosecond);

// Each round draws one 1280 x 720 frame of the tree; then the tree and the cached
// pictures go.
void drawFrames(benchmark::State& state, engine::Node& root) {
    engine::CairoRenderer renderer;
    for (auto _ : state) {
        renderer.beginFrame({1280, 720}, {0, 0, 0, 255});
        root.visit(renderer, engine::AffineTransform::identity(), engine::VisitState{});
        renderer.endFrame();
    }
    root.removeAllChildren();
    engine::TextureCache::instance().removeAll();
}

// One 1280 x 720 frame of 1,000 sprites: half placeholders, half one real texture, a
// quarter of all tinted; turned and half size when the argument is 1, upright and
// full size when it is 0.
void BM_DrawFrameOf1000Sprites(benchmark::State& state) {
    const bool turned = state.range(0) != 0;
    quietLog();
    addSharedTexture();
    const std::vector<std::string> names = missingNames();
    auto root = engine::Node::create();
    for (int i = 0; i < kSprites; ++i) {
        auto s = engine::Sprite::create(i % 2 ? "bench/real.png" : names[i]);
        s->setPosition((i * 37) % 1280, (i * 53) % 720);
        if (turned) {
            s->setRotation(i % 360);
            s->setScale(0.5);
        }
        if (i % 4 == 0) s->setColor({255, 200, 128});
        root->addChild(s);
    }
    drawFrames(state, *root);
}
BENCHMARK(BM_DrawFrameOf1000Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One 1280 x 720 frame of 10 clipping nodes (rectangle windows) holding 10 upright
// placeholder sprites each: the cost of the clip groups and masks.
void BM_DrawFrameOf10Clips(benchmark::State& state) {
    quietLog();
    auto root = engine::Node::create();
    for (int c = 0; c < 10; ++c) {
        auto clip = engine::ClippingNode::createWithRect(engine::Rect(0, 0, 200, 150));
        clip->setPosition(100 * c, 50 * c);
        for (int i = 0; i < 10; ++i) {
            auto s = engine::Sprite::create("bench/clipped/" + std::to_string(i) + ".png");
            s->setPosition(30 * i, 50);
            clip->addChild(s);
        }
        root->addChild(clip);
    }
    drawFrames(state, *root);
}
BENCHMARK(BM_DrawFrameOf10Clips)->Unit(benchmark::kMillisecond);

}  // namespace
