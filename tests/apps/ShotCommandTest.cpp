#include <gtest/gtest.h>

#include <cairo.h>

#include <sstream>

#include "AppScenes.h"
#include "AppTempDir.h"
#include "apps/korvel/ShotCommand.h"

namespace korvel {
namespace {

class ShotCommandTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::registerScenes(); }
    int shot(const std::string& scene, const std::filesystem::path& out, const std::string& script = "") {
        Options options;
        options.command = Options::Command::Shot;
        options.scene = scene;
        options.out = out;
        options.settings.screen = Settings::Screen{320, 200};
        if (!script.empty()) options.script = dir.write("shot.txt", script);
        std::ostringstream err;
        const int status = ShotCommand::run(options, err);
        errors = err.str();
        return status;
    }
    apptest::TempDir dir;
    std::string errors;
};

TEST_F(ShotCommandTest, WritesTheScreenAsAPngOfTheScreensSize) {
    const auto file = dir.path() / "room.png";
    ASSERT_EQ(shot("testroom", file, "wait 0.2\ntap @S_shelf\n"), 0) << errors;
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 320);
    EXPECT_EQ(cairo_image_surface_get_height(png), 200);
    // Something is drawn: the buttons' placeholder boxes at least.
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    int lit = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) lit += (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xffffff) != 0;
    EXPECT_GT(lit, 100);
    cairo_surface_destroy(png);
}

TEST_F(ShotCommandTest, FailuresAreReportedWithTheirStatus) {
    EXPECT_EQ(shot("attic", dir.path() / "a.png"), 2);
    EXPECT_NE(errors.find("no location package offers the scene \"attic\""), std::string::npos) << errors;
    EXPECT_EQ(shot("testroom", dir.path() / "b.png", "tap @S_sofa\n"), 2);
    EXPECT_NE(errors.find("shot.txt:1: target \"@S_sofa\""), std::string::npos) << errors;
    EXPECT_EQ(shot("testroom", dir.path() / "no" / "such" / "c.png"), 1);
    EXPECT_NE(errors.find("cannot write"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.png"));
}

}  // namespace
}  // namespace korvel
