#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TiledSprite.h"
#include "engine/render/BandPool.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

class FastFrameTest : public RenderTest {
protected:
    static constexpr int kW = 301, kH = 263;  // odd sizes: bands split unevenly

    // A scene using every primitive: pictures on whole and half pixels, scaled, turned,
    // mirrored, tinted and faded, tiles, fills, lines, polygons and circles, a clip by
    // shape, a clip by alpha and an inverted clip, each crossing band edges.
    NodePtr busyScene() {
        writePicture("res/fast/ring.png", 40, 40, [](int x, int y) {
            const int dx = x - 20, dy = y - 20, d = dx * dx + dy * dy;
            return d < 400 && d > 100 ? Color4{static_cast<std::uint8_t>(x * 6), 120, static_cast<std::uint8_t>(y * 6), 200}
                                      : Color4{0, 0, 0, 0};
        });
        writePicture("res/fast/grid.png", 16, 12, [](int x, int y) {
            return (x + y) % 2 ? Color4{250, 240, 10, 255} : Color4{10, 20, 200, 128};
        });
        auto scene = LayerColor::create({30, 60, 90, 255}, {kW, kH});
        struct Placed {
            double x, y, sx, sy, turn;
            bool flip;
            Color3 tint;
            int opacity;
        };
        const Placed places[] = {
            {20, 30, 1, 1, 0, false, {255, 255, 255}, 255},   {60.5, 64.5, 1, 1, 0, false, {255, 255, 255}, 255},
            {120, 90, 2.3, 1.7, 0, false, {255, 128, 60}, 200}, {200, 130, 1, 1, 33, true, {255, 255, 255}, 255},
            {150, 200, 0.6, 0.6, -70, false, {90, 255, 255}, 90}, {280, 250, 1.5, 1.5, 12, false, {255, 255, 255}, 255},
            {-10, 140, 1, 1, 0, false, {255, 255, 255}, 255},  {100, 66, 3, 0.4, 5, false, {255, 255, 255}, 255},
        };
        for (const Placed& p : places) {
            auto s = Sprite::create("fast/ring.png");
            s->setPosition(p.x, p.y);
            s->setScale(p.sx, p.sy);
            s->setRotation(p.turn);
            s->setFlippedX(p.flip);
            s->setColor(p.tint);
            s->setOpacity(p.opacity);
            scene->addChild(s);
        }
        auto tiles = TiledSprite::create("fast/grid.png", {130, 70});
        tiles->setPosition(10.25, 160.75);
        tiles->setRotation(7);
        scene->addChild(tiles);
        auto shapes = DrawNode::create();
        shapes->drawPolygon({{5, 5}, {290, 40}, {150, 250}}, {200, 30, 30, 90}, 2, {255, 255, 255, 255});
        shapes->drawSegment({0, 130}, {300, 135}, 3, {0, 255, 0, 180});
        shapes->drawPoly({{30, 240}, {90, 190}, {150, 245}, {250, 180}}, false, {255, 255, 0, 255}, 4);
        shapes->drawDot({230, 70}, 25, {255, 0, 255, 160});
        scene->addChild(shapes);

        auto star = DrawNode::create();
        star->drawPolygon({{0, 0}, {120, 20}, {60, 130}}, {255, 255, 255, 255}, 0, {0, 0, 0, 0});
        auto byShape = ClippingNode::create(star);
        byShape->setPosition(140, 60);
        auto inside = Sprite::create("fast/ring.png");
        inside->setScale(3.1);
        inside->setPosition(60, 60);
        byShape->addChild(inside);
        scene->addChild(byShape);

        auto byAlpha = ClippingNode::create(Sprite::create("fast/ring.png"));
        byAlpha->setAlphaThreshold(0.5);
        byAlpha->setPosition(70.3, 200.6);
        byAlpha->setScale(1.9);
        byAlpha->addChild(LayerColor::create({0, 255, 128, 255}, {60, 60}));
        scene->addChild(byAlpha);

        auto hole = ClippingNode::createWithRect({0, 0, 80, 50});
        hole->setInverted(true);
        hole->setPosition(200, 100);
        auto around = LayerColor::create({250, 250, 250, 120}, {kW, 90});
        around->setPosition(-200, -20);
        hole->addChild(around);
        scene->addChild(hole);
        return scene;
    }

    static std::vector<unsigned char> pixels(cairo_surface_t* s) {
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        return {data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s)};
    }

    // The frame after `frames` frames of the same scene with that many bands.
    std::vector<unsigned char> drawWithBands(Node& scene, int bands, int frames = 1) {
        CairoRenderer r;
        r.setBands(bands);
        for (int i = 0; i < frames; ++i) drawFrame(r, scene, kW, kH);
        return pixels(r.surface());
    }

    static int differentPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.size(); i += 4) {
            const bool d = std::memcmp(&a[i], &b[i], 4) != 0;
            if (d && std::getenv("SHOWDIFF")) {
                int md = 0;
                for (int c = 0; c < 4; ++c) md = std::max(md, std::abs(int(a[i + c]) - int(b[i + c])));
                std::printf("diff at x %zu row %zu by %d\n", (i / 4) % ((a.size() / 4) / kH), (i / 4) / ((a.size() / 4) / kH), md);
            }
            n += d;
        }
        return n;
    }
};

TEST_F(FastFrameTest, AnyNumberOfBandsGivesTheSamePixelsAsOne) {
    NodePtr scene = busyScene();
    const std::vector<unsigned char> one = drawWithBands(*scene, 1);
    // A frame of many colours, so the comparison means something.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < one.size(); i += 4) {
        std::uint32_t word;
        std::memcpy(&word, &one[i], 4);
        colours.insert(word);
    }
    EXPECT_GT(colours.size(), 200u);
    for (int bands = 2; bands <= BandPool::kMaxBands; ++bands) {
        SCOPED_TRACE(std::to_string(bands) + " bands");
        EXPECT_EQ(differentPixels(drawWithBands(*scene, bands), one), 0);
        // Later frames use the kept filtered copies; still the same in every split.
        EXPECT_EQ(differentPixels(drawWithBands(*scene, bands, 3), drawWithBands(*scene, 1, 3)), 0);
    }
}

// A backdrop blown up over the whole screen is filtered into its copy by several
// threads at once, each taking a run of its rows. Alone, it shows as the picture
// filtered whole does, within a shade (no row left out, doubled or moved); under small
// pictures, the frame has the same pixels however many threads paint it, on the first
// frame (a copy for that frame) and on the next ones (the kept copy); scaled alone and
// scaled and turned.
TEST_F(FastFrameTest, ALargeFilteredCopySharedAmongThreadsShowsAsOneFilling) {
    static constexpr int kBigW = 640, kBigH = 400, kPicW = 230, kPicH = 150;
    writePicture("res/fast/backdrop.png", kPicW, kPicH, [](int x, int y) {
        return Color4{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5),
                      static_cast<std::uint8_t>((x ^ y) * 3), static_cast<std::uint8_t>(x % 9 ? 255 : 140)};
    });
    writePicture("res/fast/dot.png", 12, 12, [](int x, int y) {
        return Color4{250, static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 20), 230};
    });
    auto frameOf = [](Node& scene, int bands, int frames) {
        CairoRenderer r;
        r.setBands(bands);
        for (int i = 0; i < frames; ++i) drawFrame(r, scene, kBigW, kBigH);
        return pixels(r.surface());
    };
    struct Case {
        const char* what;
        double scale, turn;
    };
    for (const Case c : {Case{"scaled", 2.837, 0}, Case{"scaled and turned", 3.41, 4.5}}) {
        SCOPED_TRACE(c.what);
        const Vec2 middle{kBigW / 2.0 + 0.37, kBigH / 2.0 - 0.61};
        auto backdrop = Sprite::create("fast/backdrop.png");
        backdrop->setPosition(middle);
        backdrop->setScale(c.scale);
        backdrop->setRotation(c.turn);

        // The picture filtered whole over the black frame, by cairo itself.
        cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBigW, kBigH);
        cairo_surface_t* picture = cairo_image_surface_create_from_png((root / "res/fast/backdrop.png").c_str());
        cairo_t* cr = cairo_create(want);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, middle.x, kBigH - middle.y);
        cairo_rotate(cr, c.turn * std::numbers::pi / 180);
        cairo_scale(cr, c.scale, c.scale);
        cairo_translate(cr, -kPicW / 2.0, -kPicH / 2.0);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        const std::vector<unsigned char> whole = pixels(want);
        cairo_surface_destroy(picture);
        cairo_surface_destroy(want);
        for (int frames : {1, 3}) {
            const std::vector<unsigned char> alone = frameOf(*backdrop, 1, frames);
            ASSERT_EQ(alone.size(), whole.size());
            int worst = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(alone[i] - whole[i]));
            EXPECT_LE(worst, 8) << frames << " frame(s)";
        }

        auto scene = LayerColor::create({10, 10, 10, 255}, {kBigW, kBigH});
        scene->addChild(backdrop);
        for (int i = 0; i < 5; ++i) {
            auto dot = Sprite::create("fast/dot.png");
            dot->setPosition(60.5 + 110 * i, 40.25 + 70 * i);
            dot->setScale(1.6 + 0.3 * i);
            scene->addChild(dot);
        }
        for (int frames : {1, 3}) {
            const std::vector<unsigned char> one = frameOf(*scene, 1, frames);
            for (int bands = 2; bands <= BandPool::kMaxBands; ++bands) {
                SCOPED_TRACE(std::to_string(frames) + " frame(s), " + std::to_string(bands) + " bands");
                EXPECT_EQ(differentPixels(frameOf(*scene, bands, frames), one), 0);
            }
        }
    }
}

// Steps that lie partly outside the frame still draw the part inside: one pixel of a
// picture showing at each edge, for a picture on whole pixels and one between pixels.
TEST_F(FastFrameTest, APictureJustInsideAnEdgeStillShowsThere) {
    writeSolid("res/fast/red.png", 20, 20, kRed);
    struct Case {
        const char* what;
        Vec2 corner;  // the picture's lower-left corner
        Vec2 probe;   // a point that must be red
    };
    const Case cases[] = {
        {"left", {-19, 50}, {0.5, 60}},        {"right", {kW - 1, 50}, {kW - 0.5, 60}},
        {"bottom", {50, -19}, {60, 0.5}},      {"top", {50, kH - 1}, {60, kH - 0.5}},
        {"left, between pixels", {-18.5, 50.5}, {0.5, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Sprite::create("fast/red.png");
        s->setAnchorPoint({0, 0});
        s->setPosition(c.corner);
        for (int bands : {1, 4}) {
            CairoRenderer r;
            r.setBands(bands);
            drawFrame(r, *s, kW, kH);
            EXPECT_PIXEL(r.surface(), c.probe.x, c.probe.y, kRed, 0);
        }
    }
}

// On whole pixels at scale 1 a picture's pixels arrive exactly, mirrored or not; moved
// half a pixel it is still filtered, so neighbouring pixels blend.
TEST_F(FastFrameTest, WholePixelPicturesAreCopiedExactlyAndOthersStayFiltered) {
    auto stripe = [](int x, int) { return x % 2 ? kWhite : kBlue; };
    writePicture("res/fast/stripes.png", 10, 4, stripe);
    struct Case {
        double x;
        bool flip;
        bool exact;
    };
    for (const Case c : {Case{40, false, true}, Case{40, true, true}, Case{40.5, false, false}}) {
        SCOPED_TRACE("at x " + std::to_string(c.x) + (c.flip ? ", mirrored" : ""));
        auto s = Sprite::create("fast/stripes.png");
        s->setAnchorPoint({0, 0});
        s->setPosition(c.x, 20);
        s->setFlippedX(c.flip);
        CairoRenderer r;
        drawFrame(r, *s, 80, 40);
        for (int i = 1; i < 9; ++i) {
            const Color4 want = stripe(c.flip ? 9 - i : i, 0);
            const Color4 got = RenderTest::pixelAt(r.surface(), 40 + i + 0.5, 21.5);
            if (c.exact) EXPECT_EQ(got, want) << "pixel " << i;
            else EXPECT_FALSE(near(got, kWhite, 20) || near(got, kBlue, 20)) << "pixel " << i << " " << got;
        }
    }
}

// A scaled or turned picture that stays still is filtered once and then copied: the
// frames after give the pixels of the first, also after the strip moves it by whole
// pixels; a picture drawn into while it is shown is never kept stale.
TEST_F(FastFrameTest, KeptFilteredCopiesLookLikeFilteringEachFrame) {
    NodePtr scene = busyScene();
    const std::vector<unsigned char> first = drawWithBands(*scene, 1, 1);
    const std::vector<unsigned char> later = drawWithBands(*scene, 1, 4);
    EXPECT_EQ(differentPixels(first, later), 0);

    // Moved 3 pixels right and 2 down: as a renderer drawing it there for the first time.
    CairoRenderer kept;
    kept.setBands(1);
    for (int i = 0; i < 3; ++i) drawFrame(kept, *scene, kW, kH);
    scene->setPosition(3, -2);
    drawFrame(kept, *scene, kW, kH);
    EXPECT_EQ(differentPixels(pixels(kept.surface()), drawWithBands(*scene, 1, 1)), 0);
}

TEST_F(FastFrameTest, APictureDrawnIntoWhileShownShowsItsNewPixels) {
    std::unique_ptr<RenderTexture> canvas = RenderTexture::create({20, 20});
    ASSERT_TRUE(canvas);
    canvas->clear(kRed);
    auto s = Sprite::createWithTexture(canvas->texture());
    s->setAnchorPoint({0, 0});
    s->setPosition(10.3, 10.6);
    s->setScale(1.7);
    CairoRenderer r;
    for (int i = 0; i < 3; ++i) drawFrame(r, *s, 60, 60);
    EXPECT_PIXEL(r.surface(), 25, 25, kRed, 0);
    canvas->clear(kGreen);
    drawFrame(r, *s, 60, 60);
    EXPECT_PIXEL(r.surface(), 25, 25, kGreen, 0);
}

}  // namespace
}  // namespace engine
