#include <cairo.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/PictureSizeTable.h"
#include "support/StandInArt.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

// Ties addRows to removeRows: both must pass the same name, or the rows would stay in the shared
// table for later tests.
constexpr const char* kSource = "stand-in art test";

class StandInArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PictureSizeTable::instance().addRows(kSource, R"({"rows": [
            {"path": "den/background/1.png", "size": [1024, 700]},
            {"path": "den/static/sofa/1.png", "size": [272.6, 175]},
            {"path": "den/item/*", "size": [40, 30.2]}]})");
    }
    void TearDown() override { engine::PictureSizeTable::instance().removeRows(kSource); }
};

// A picture the table has a row for is drawn at that row's size (whole pixels, rounded
// up); the others by their folder.
TEST_F(StandInArtTest, SizesComeFromTheTableAndElseFromTheFolder) {
    // 272.6 rounds up to 273. The wildcard row also covers a deeper path, so den/item/cup/2.png
    // takes 40 by 30.2 and becomes 40 by 31.
    const struct {
        const char* path;
        int width, height;
    } cases[] = {
        {"den/background/1.png", 1024, 700},
        {"den/static/sofa/1.png", 273, 175},
        {"den/item/cup/2.png", 40, 31},
        {"den/background/2.png", 800, 720},
        {"den/background/door.png", 240, 300},
        {"den/static/lamp/1.png", 240, 300},
        {"den/role/1.png", 90, 90},
    };
    for (const auto& c : cases) {
        const support::StandInArt::Size size = support::StandInArt::sizeFor(c.path);
        EXPECT_EQ(size.width, c.width) << c.path;
        EXPECT_EQ(size.height, c.height) << c.path;
    }
}

TEST_F(StandInArtTest, WrittenPicturesHaveTheirSizes) {
    zk::test::TempDir dir;
    const std::vector<std::string> paths = {"den/static/sofa/1.png", "den/role/1.png"};
    ASSERT_EQ(support::StandInArt::write(dir.path(), paths), 2);
    for (const std::string& p : paths) {
        cairo_surface_t* s = cairo_image_surface_create_from_png((dir.path() / p).c_str());
        // On a failed load cairo returns an error surface, not null, so the status has to be
        // checked before the sizes mean anything.
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << p;
        const support::StandInArt::Size size = support::StandInArt::sizeFor(p);
        EXPECT_EQ(cairo_image_surface_get_width(s), size.width) << p;
        EXPECT_EQ(cairo_image_surface_get_height(s), size.height) << p;
        cairo_surface_destroy(s);
    }
}

}  // namespace
}  // namespace reliability
