#include "engine/render/ResampleCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"

namespace engine {
namespace {

cairo_surface_t* stripes(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t word = 0xFF000000u | (std::uint32_t(x * 7 % 256) << 16) | (std::uint32_t(y * 5 % 256) << 8);
            std::memcpy(data + y * stride + x * 4, &word, 4);
        }
    cairo_surface_mark_dirty(s);
    return s;
}

// The pixels a lookup's copy holds, 0 when it gave none.
std::size_t copyBytes(cairo_surface_t* copy) {
    if (!copy) return 0;
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_width(copy)) *
                              cairo_image_surface_get_height(copy) * 4;
    cairo_surface_destroy(copy);
    return bytes;
}

// A picture blown up far beyond the screen is copied only around what shows, and the
// pictures that come on screen at once are copied over several frames, the first of
// each frame whatever its size, so no frame does all the copying.
TEST(ResampleCacheTest, CopiesAreBoundedBySightAndSpreadOverFrames) {
    const PixelBox screen{0, 0, 1280, 720};
    ResampleCache cache;
    PixelBox fill;  // what a new copy must be filled over
    cairo_surface_t* huge = stripes(1024, 720);
    cairo_matrix_t m;
    cairo_matrix_init(&m, 3, 0, 0, 3, 0.5, -1400.5);
    const PixelBox hugeBox{0, -1401, 3073, 760};
    cairo_matrix_t first = m;
    EXPECT_EQ(cache.lookup(huge, first, 1024, 720, hugeBox, screen, 1, fill), nullptr);  // not still yet
    cairo_matrix_t second = m;
    const std::size_t made = copyBytes(cache.lookup(huge, second, 1024, 720, hugeBox, screen, 2, fill));
    EXPECT_GT(made, 0u);
    EXPECT_EQ(static_cast<std::size_t>(fill.width()) * static_cast<std::size_t>(fill.height()) * 4, made);
    // At most the screen and a quarter of it on each side, not the 26 MB of the whole.
    EXPECT_LE(made, std::size_t{1280 + 640} * (720 + 360) * 4);
    EXPECT_EQ(cache.bytes(), made);

    // Twelve still pictures of 1 MB each, all on screen from the same frame.
    std::vector<cairo_surface_t*> pictures;
    for (int i = 0; i < 12; ++i) pictures.push_back(stripes(256, 256));
    std::vector<int> copiedIn(pictures.size(), 0);
    for (std::uint64_t frame = 10; frame < 20; ++frame) {
        const std::size_t before = cache.bytes();
        std::size_t thisFrame = 0;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            cairo_matrix_t p;
            cairo_matrix_init(&p, 2, 0, 0, 2, 100.5 * static_cast<double>(i % 6), 200.5 * static_cast<double>(i / 6));
            const PixelBox box{static_cast<int>(100 * (i % 6)), static_cast<int>(200 * (i / 6)),
                               static_cast<int>(100 * (i % 6)) + 513, static_cast<int>(200 * (i / 6)) + 513};
            const std::size_t got = copyBytes(cache.lookup(pictures[i], p, 256, 256, box, screen, frame, fill));
            if (got && !copiedIn[i]) copiedIn[i] = static_cast<int>(frame);
            thisFrame += got && copiedIn[i] == static_cast<int>(frame) ? got : 0;
        }
        EXPECT_LE(cache.bytes() - before, ResampleCache::kFrameBytes) << "frame " << frame;
        EXPECT_EQ(cache.bytes() - before, thisFrame);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_GT(copiedIn[i], 10) << "picture " << i;
    EXPECT_GT(copiedIn.back(), copiedIn.front());  // not all in one frame

    for (cairo_surface_t* p : pictures) cairo_surface_destroy(p);
    cairo_surface_destroy(huge);
}

// A new copy comes empty, to be filled by the caller; one handed back unfilled is let go
// and made again in a later frame, never drawn empty.
TEST(ResampleCacheTest, ACopyHandedBackUnfilledIsMadeAgain) {
    const PixelBox screen{0, 0, 1280, 720};
    ResampleCache cache;
    cairo_surface_t* picture = stripes(64, 64);
    const PixelBox box{10, 10, 139, 139};
    auto look = [&](std::uint64_t frame, PixelBox& fill) {
        cairo_matrix_t m;
        cairo_matrix_init(&m, 2, 0, 0, 2, 10.5, 10.5);
        return cache.lookup(picture, m, 64, 64, box, screen, frame, fill);
    };
    PixelBox fill;
    EXPECT_EQ(look(1, fill), nullptr);
    cairo_surface_t* empty = look(2, fill);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(fill.empty());
    EXPECT_GT(cache.bytes(), 0u);
    cache.unfilled(empty);
    cairo_surface_destroy(empty);
    EXPECT_EQ(cache.bytes(), 0u);
    cairo_surface_t* again = look(3, fill);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(fill.empty()) << "made again, to be filled";
    cairo_surface_destroy(again);
    cairo_surface_t* kept = look(4, fill);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(fill.empty()) << "filled before: drawn as it is";
    cairo_surface_destroy(kept);
    cairo_surface_destroy(picture);
}

class ResampleCacheDrawTest : public RenderTest {
protected:
    // Pixels of two frames of one size whose channels differ by more than `tolerance`.
    static int pixelsApart(cairo_surface_t* a, cairo_surface_t* b, int tolerance) {
        cairo_surface_flush(a);
        cairo_surface_flush(b);
        const int stride = cairo_image_surface_get_stride(a);
        const unsigned char* pa = cairo_image_surface_get_data(a);
        const unsigned char* pb = cairo_image_surface_get_data(b);
        int apart = 0;
        for (int i = 0; i < stride * cairo_image_surface_get_height(a); i += 4) {
            bool far = false;
            for (int c = 0; c < 4; ++c) far = far || std::abs(int{pa[i + c]} - int{pb[i + c]}) > tolerance;
            apart += far;
        }
        return apart;
    }
};

// A still picture much larger than the screen, scrolled by whole pixels past what its
// copy covers, shows what filtering it afresh shows at every step.
TEST_F(ResampleCacheDrawTest, AScrollPastTheCopiedPartShowsTheSamePixels) {
    writePicture("res/big/wall.png", 120, 80, [](int x, int y) {
        return Color4{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 90, 255};
    });
    auto wall = Sprite::create("big/wall.png");
    wall->setAnchorPoint({0, 0});
    wall->setScale(3.3);
    wall->setPosition(0.5, -60.25);
    constexpr int kW = 64, kH = 48;
    CairoRenderer kept;
    for (int i = 0; i < 3; ++i) drawFrame(kept, *wall, kW, kH);
    for (int step = 1; step <= 12; ++step) {
        wall->setPosition(0.5 - 23 * step, -60.25);
        drawFrame(kept, *wall, kW, kH);
        drawFrame(kept, *wall, kW, kH);
        CairoRenderer fresh;
        drawFrame(fresh, *wall, kW, kH);
        // Filtering from another origin may round a channel by one; a part left out of
        // the copy would show the black background.
        EXPECT_EQ(pixelsApart(kept.surface(), fresh.surface(), 2), 0) << "after " << step << " steps";
    }
}

}  // namespace
}  // namespace engine
