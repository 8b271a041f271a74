#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/math/Color.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/ResourceTest.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& os, const Color4& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

}  // namespace engine

// Fixture for drawing tests: the resource folders of ResourceTest, a fresh director,
// helpers to write pictures pixel by pixel and to read pixels back in engine
// coordinates (origin lower left, y up).
class RenderTest : public ResourceTest {
protected:
    static constexpr engine::Color4 kBlack{0, 0, 0, 255};
    static constexpr engine::Color4 kWhite{255, 255, 255, 255};
    static constexpr engine::Color4 kRed{255, 0, 0, 255};
    static constexpr engine::Color4 kGreen{0, 255, 0, 255};
    static constexpr engine::Color4 kBlue{0, 0, 255, 255};
    static constexpr engine::Color4 kClear{0, 0, 0, 0};

    void SetUp() override {
        ResourceTest::SetUp();
        engine::Director::reset();
    }

    void TearDown() override {
        engine::Director::reset();
        ResourceTest::TearDown();
    }

    // Writes a width x height PNG under the resource root; pixel(x, row) gives the
    // straight (not premultiplied) colour, row 0 being the top of the picture.
    void writePicture(const std::string& relative, int width, int height,
                      const std::function<engine::Color4(int, int)>& pixel) {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                engine::Color4 c = pixel(x, y);
                auto pre = [&](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
                std::uint32_t word = (std::uint32_t(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
                std::memcpy(data + y * stride + x * 4, &word, 4);
            }
        cairo_surface_mark_dirty(s);
        ASSERT_EQ(cairo_surface_write_to_png(s, file.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }

    // A picture of one straight colour.
    void writeSolid(const std::string& relative, int width, int height, engine::Color4 c) {
        writePicture(relative, width, height, [c](int, int) { return c; });
    }

    // One frame of w x h over `background` holding the node and its subtree, drawn from
    // the node's own parent space.
    static void drawFrame(engine::CairoRenderer& r, engine::Node& node, double w, double h,
                          const engine::Color4& background = kBlack) {
        r.beginFrame({w, h}, background);
        node.visit(r, engine::AffineTransform::identity(), engine::VisitState{});
        r.endFrame();
    }

    // The straight colour of the pixel holding engine point (x, y) of an ARGB32 surface.
    static engine::Color4 pixelAt(cairo_surface_t* s, double x, double y) {
        cairo_surface_flush(s);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int px = static_cast<int>(std::floor(x));
        const int py = h - 1 - static_cast<int>(std::floor(y));
        if (px < 0 || py < 0 || px >= w || py >= h) {
            ADD_FAILURE() << "pixel (" << x << "," << y << ") outside the surface";
            return {};
        }
        std::uint32_t word;
        std::memcpy(&word, cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s) + px * 4, 4);
        const unsigned a = word >> 24;
        auto un = [a](unsigned v) { return static_cast<std::uint8_t>(a == 0 ? 0 : (v * 255 + a / 2) / a); };
        return {un((word >> 16) & 0xFF), un((word >> 8) & 0xFF), un(word & 0xFF), static_cast<std::uint8_t>(a)};
    }

    static bool near(const engine::Color4& a, const engine::Color4& b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }
};

// Compares a pixel with a colour, allowing `tol` per channel.
#define EXPECT_PIXEL(surface, x, y, expected, tol)                                                 \
    do {                                                                                           \
        engine::Color4 actual_ = RenderTest::pixelAt((surface), (x), (y));                         \
        EXPECT_TRUE(RenderTest::near(actual_, (expected), (tol)))                                  \
            << "at (" << (x) << "," << (y) << "): " << actual_ << " expected " << (expected);      \
    } while (0)
