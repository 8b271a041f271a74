#include <cmath>
#include <numbers>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/render/WaveWarp.h"

namespace engine {
namespace {

using WaveWarpTest = RenderTest;

constexpr int kW = 40, kH = 20, kLine = 10;  // a picture with one opaque row, kLine

cairo_surface_t* lineSheet() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_rectangle(cr, 0, kLine, kW, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

int alphaAt(cairo_surface_t* s, int x, int row) {
    return cairo_image_surface_get_data(s)[row * cairo_image_surface_get_stride(s) + x * 4 + 3];
}

// The row of column x holding the line (the strongest alpha), in the warped picture.
int lineRow(cairo_surface_t* s, int x) {
    int best = 0;
    for (int row = 1; row < cairo_image_surface_get_height(s); ++row)
        if (alphaAt(s, x, row) > alphaAt(s, x, best)) best = row;
    return best;
}

// Column x moves up by amplitude * sin(2 pi waves (x + 0.5) / w - phase) + offset, in a
// picture taller by the pad at each end.
TEST_F(WaveWarpTest, ColumnsMoveByTheTravellingSine) {
    struct Case {
        const char* what;
        WaveWarp::Shape shape;
        int column;
        int up;  // rows the line rises in that column
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"flat: nothing moves", {0, 2, 0, 0}, 7, 0},
        {"offset only: everything up", {0, 2, 0, 3}, 25, 3},
        {"a crest a quarter along", {4, 1, 0, 0}, 9, 4},
        {"a trough three quarters along", {4, 1, 0, 0}, 29, -4},
        {"the phase moves the crest right", {4, 1, pi / 2, 0}, 19, 4},
        {"two waves: a crest an eighth along", {4, 2, 0, 0}, 4, 4},
        {"crest and offset add", {3, 1, 0, -2}, 9, 1},
    };
    cairo_surface_t* sheet = lineSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* out = WaveWarp::warp(sheet, c.shape);
        ASSERT_TRUE(out);
        const int pad = WaveWarp::padFor(c.shape);
        EXPECT_EQ(cairo_image_surface_get_width(out), kW);
        EXPECT_EQ(cairo_image_surface_get_height(out), kH + 2 * pad);
        EXPECT_EQ(lineRow(out, c.column), pad + kLine - c.up);
        EXPECT_GE(alphaAt(out, c.column, pad + kLine - c.up), 240);  // the crest lies between columns
        cairo_surface_destroy(out);
    }
    // Between whole rows the line is shared by the two rows it lies between.
    cairo_surface_t* half = WaveWarp::warp(sheet, {0, 1, 0, 0.5});
    ASSERT_TRUE(half);
    EXPECT_NEAR(alphaAt(half, 5, 1 + kLine), 128, 1);
    EXPECT_NEAR(alphaAt(half, 5, kLine), 128, 1);
    cairo_surface_destroy(half);
    // Settings that make no sense give an unmoved picture, not a crash.
    cairo_surface_t* odd = WaveWarp::warp(sheet, {NAN, INFINITY, 0, 0});
    ASSERT_TRUE(odd);
    EXPECT_EQ(lineRow(odd, 3), WaveWarp::padFor({NAN, INFINITY, 0, 0}) + kLine);
    cairo_surface_destroy(odd);
    cairo_surface_destroy(sheet);
    EXPECT_EQ(WaveWarp::warp(nullptr, {}), nullptr);
}

// A waving picture moves with the game clock: the same time gives the same frame,
// a later time another.
TEST_F(WaveWarpTest, AWavingSpriteFollowsTheGameClock) {
    writePicture("res/wave/line.png", kW, kH, [](int, int row) { return row == kLine ? kWhite : kClear; });
    auto scene = Scene::create();
    auto sprite = Sprite::create("wave/line.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    sprite->setWave(Sprite::Wave{0.2, 3, 1, 0});
    scene->addChild(sprite);
    Director::instance().runWithScene(scene);
    auto frame = [&] {
        CairoRenderer r;
        drawFrame(r, *scene, 60, 40);
        cairo_surface_flush(r.surface());
        const unsigned char* d = cairo_image_surface_get_data(r.surface());
        return std::vector<unsigned char>(d, d + cairo_image_surface_get_stride(r.surface()) * 40);
    };
    const std::vector<unsigned char> now = frame();
    EXPECT_EQ(frame(), now);
    Director::instance().stepSeconds(0.5);
    EXPECT_NE(frame(), now);
    sprite->setWave(std::nullopt);
    // Without the wave the line lies flat at its row.
    CairoRenderer r;
    drawFrame(r, *scene, 60, 40);
    for (double x : {12.5, 30.5, 48.5}) EXPECT_PIXEL(r.surface(), x, 10 + kH - kLine - 0.5, kWhite, 0);
}

}  // namespace
}  // namespace engine
