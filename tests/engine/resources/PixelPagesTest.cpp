#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/PixelPages.h"

namespace {

struct Region {
    std::uintptr_t from = 0, to = 0;
    std::string access;
};

// The process's mapped region that holds `address` (from /proc/self/maps).
Region regionHolding(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        Region r;
        char dash = 0;
        std::istringstream in(line);
        in >> std::hex >> r.from >> dash >> r.to >> r.access;
        if (r.from <= at && at < r.to) return r;
    }
    return {};
}

// Pictures made one after another each lie in a region of their own, fenced by pages
// nothing may touch: two pictures in one region would share its locks, so one thread
// filling a fresh picture holds up the others' first touch of theirs.
TEST(PixelPagesTest, EachPictureHasARegionOfItsOwnAndItsPixelsWork) {
    if (!std::ifstream("/proc/self/maps")) GTEST_SKIP() << "no /proc/self/maps here";
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    cairo_surface_t* pictures[3] = {engine::PixelPages::create(300, 200), engine::PixelPages::create(300, 200),
                                    engine::PixelPages::create(1, 1)};
    for (cairo_surface_t* s : pictures) {
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        unsigned char* data = cairo_image_surface_get_data(s);
        const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
                                  static_cast<std::size_t>(cairo_image_surface_get_height(s));
        // Cleared, and writable to its last byte.
        EXPECT_EQ(data[0], 0);
        EXPECT_EQ(data[bytes - 1], 0);
        data[bytes - 1] = 0xff;
        const auto at = reinterpret_cast<std::uintptr_t>(data);
        const Region pixels = regionHolding(data);
        EXPECT_EQ(pixels.from, at) << "the region begins where the pixels do";
        EXPECT_EQ(pixels.to, at + (bytes + page - 1) / page * page) << "and ends with them";
        EXPECT_EQ(regionHolding(reinterpret_cast<void*>(at - 1)).access.substr(0, 3), "---");
        EXPECT_EQ(regionHolding(reinterpret_cast<void*>(pixels.to)).access.substr(0, 3), "---");
    }
    for (cairo_surface_t* s : pictures) cairo_surface_destroy(s);
}

}  // namespace
