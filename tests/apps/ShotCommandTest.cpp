/*
 * Runs the shot command in two ways, directly with filled-in Options and through Program::main
 * with an argument list, and judges it by its status, its error text and the pixels of the PNG it
 * leaves. Both helpers put the run's error stream in `errors`, so a test must look at that text
 * before its next run replaces it. The pictures are read back through cairo and compared on their
 * low 24 bits, which hold red, green and blue.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "AppScenes.h"
#include "AppTempDir.h"
#include "apps/korvel/Program.h"
#include "apps/korvel/ShotCommand.h"

namespace korvel {
namespace {

// GoogleTest builds a new fixture for each test, so the folder and the error text are not carried
// from one test to the next.
class ShotCommandTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::registerScenes(); }
    // An empty `script` leaves options.script unset, so the run has no script file at all rather
    // than an empty one.
    int shot(const std::string& scene, const std::filesystem::path& out, const std::string& script = "") {
        Options options;
        options.command = Options::Command::Shot;
        options.scene = scene;
        options.out = out;
        options.settings.screen = Settings::Screen{320, 200};
        // The file name matters: the failure test looks for "shot.txt:1:" in the error text.
        if (!script.empty()) options.script = dir.write("shot.txt", script);
        std::ostringstream err;
        const int status = ShotCommand::run(options, err);
        errors = err.str();
        return status;
    }
    // `korvel shot testroom OUT --screen 320x200 --store ...` and the extra arguments,
    // through the whole program.
    int programShot(const std::filesystem::path& out, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"korvel", "shot", "testroom", out.string(), "--screen", "320x200",
                                         "--store", (dir.path() / "store.sqlite").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<const char*> argv;
        // The pointers are taken once `args` has its last element. A later insert could move the
        // strings and leave these pointers dangling.
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out_, err;
        const int status = Program::main(static_cast<int>(argv.size()), argv.data(), out_, err);
        errors = err.str();
        return status;
    }
    apptest::TempDir dir;
    std::string errors;
};

TEST_F(ShotCommandTest, WritesTheScreenAsAPngOfTheScreensSize) {
    const auto file = dir.path() / "room.png";
    ASSERT_EQ(shot("testroom", file, "wait 0.2\ntap @S_shelf\n"), 0) << errors;
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // checked before the size or the pixels mean anything.
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 320);
    EXPECT_EQ(cairo_image_surface_get_height(png), 200);
    // Something is drawn: the buttons' placeholder boxes at least.
    const unsigned char* data = cairo_image_surface_get_data(png);
    // Rows are found by the stride, which is in bytes and may be more than width times 4. The cast
    // to 32-bit words comes after that offset, so x then counts pixels.
    const int stride = cairo_image_surface_get_stride(png);
    int lit = 0;
    // The mask drops the top byte, so an opaque black pixel, 0xff000000, counts as unlit. Each
    // comparison adds 0 or 1.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) lit += (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xffffff) != 0;
    EXPECT_GT(lit, 100);
    cairo_surface_destroy(png);
}

TEST_F(ShotCommandTest, FailuresAreReportedWithTheirStatus) {
    // Status 2 goes with a request that names something unknown, here a scene and then a script
    // target; status 1 goes with a picture that cannot be written.
    EXPECT_EQ(shot("attic", dir.path() / "a.png"), 2);
    EXPECT_NE(errors.find("no location package offers the scene \"attic\""), std::string::npos) << errors;
    EXPECT_EQ(shot("testroom", dir.path() / "b.png", "tap @S_sofa\n"), 2);
    EXPECT_NE(errors.find("shot.txt:1: target \"@S_sofa\""), std::string::npos) << errors;
    // The folders "no/such" are never created, so the scene is good and it is the writing that
    // fails.
    EXPECT_EQ(shot("testroom", dir.path() / "no" / "such" / "c.png"), 1);
    EXPECT_NE(errors.find("cannot write"), std::string::npos) << errors;
    // The runs that ended with status 2 must leave no picture behind, not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.png"));
}

// Pixels of the PNG `file` that are exactly of the colour rgb (0xRRGGBB).
int pixelsOf(const std::filesystem::path& file, std::uint32_t rgb) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    // -1 marks a file that could not be read. With 0 instead, a missing picture would pass a test
    // that expects no pixel of a colour.
    int n = -1;
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
        // Cairo asks for a flush before the pixel memory is read directly, so that pending drawing
        // has reached it.
        cairo_surface_flush(png);
        const unsigned char* data = cairo_image_surface_get_data(png);
        const int stride = cairo_image_surface_get_stride(png);
        n = 0;
        // The match is exact: 0xff00ff00 counts for rgb 0x00ff00, but a pixel blended with its
        // neighbour, such as 0xff01fe00, does not.
        for (int y = 0; y < cairo_image_surface_get_height(png); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(png); ++x)
                n += (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xffffff) == rgb;
    }
    cairo_surface_destroy(png);
    return n;
}

TEST_F(ShotCommandTest, PicturesFoundInTheResourceFolderGivenAreDrawn) {
    // A resource folder holding two of the pictures the screen shows: pure colours that no
    // placeholder box has (their channels stay between 64 and 191).
    const std::filesystem::path res = dir.path() / "art";
    // The colour is given twice and both forms must agree: r, g, b from 0 to 1 for painting, rgb
    // for counting. For example 0, 1, 0 is 0x00ff00.
    const struct {
        const char* path;
        double r, g, b;
        std::uint32_t rgb;
    } pictures[] = {{"common/button/back.png", 0, 1, 0, 0x00ff00}, {"common/button/reset.png", 0, 0, 1, 0x0000ff}};
    for (const auto& p : pictures) {
        // Both pictures share a folder; create_directories accepts one that already exists, so the
        // second round does not fail.
        std::filesystem::create_directories((res / p.path).parent_path());
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, p.r, p.g, p.b);
        cairo_paint(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(s, (res / p.path).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }
    const char* before = std::getenv("KORVEL_RES_ROOT");
    // The value is copied because the pointer from getenv may go stale once a run changes the
    // environment.
    const std::string rootBefore = before ? before : "";

    auto shotWith = [&](const std::vector<std::string>& extra, const std::filesystem::path& out) {
        return programShot(out, extra);
    };
    ASSERT_EQ(shotWith({"--res", res.string()}, dir.path() / "art.png"), 0) << errors;
    // All 600 pixels of a 30 x 20 picture must appear, so it has to be drawn at its own size, with
    // nothing over it and no blended edges.
    for (const auto& p : pictures) EXPECT_EQ(pixelsOf(dir.path() / "art.png", p.rgb), 30 * 20) << p.path;

    // The folder holds for that run only: the next run without it shows placeholders again.
    EXPECT_EQ(std::string(std::getenv("KORVEL_RES_ROOT") ? std::getenv("KORVEL_RES_ROOT") : ""), rootBefore);
    // Same process, same scene: a folder remembered from the run before would show up here as 600
    // pixels instead of 0.
    ASSERT_EQ(shotWith({}, dir.path() / "plain.png"), 0) << errors;
    for (const auto& p : pictures) EXPECT_EQ(pixelsOf(dir.path() / "plain.png", p.rgb), 0) << p.path;
}

// Pictures not found are not named one a line as they are asked for: the run ends with
// one line that counts them and names the resource folder; --list-missing adds the paths,
// one a line. A picture found is not among them.
TEST_F(ShotCommandTest, PicturesNotFoundAreCountedInOneLineAndListedOnRequest) {
    const std::filesystem::path res = dir.path() / "art";
    std::filesystem::create_directories(res / "common/button");
    // Nothing is painted on this surface, so the picture is fully transparent. It only has to
    // exist, since this test reads the messages and not the pixels.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
    ASSERT_EQ(cairo_surface_write_to_png(s, (res / "common/button/back.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    // getline drops the line ends and gives no empty line after the last one, so "a\nb\n" becomes
    // two entries and the sizes below count real lines.
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    };
    // Both runs share this middle part. What follows it differs: the hint about --list-missing in
    // the short form, a colon when the paths come next.
    const std::string heading = " not found under " + res.string() + "; placeholder boxes are drawn in their place";

    ASSERT_EQ(programShot(dir.path() / "a.png", {"--res", res.string()}), 0) << errors;
    const std::vector<std::string> quiet = lines(errors);
    ASSERT_EQ(quiet.size(), 1u) << errors;
    EXPECT_EQ(quiet[0].rfind("korvel: ", 0), 0u) << quiet[0];
    EXPECT_NE(quiet[0].find(heading + " (--list-missing lists them)"), std::string::npos) << quiet[0];
    // atoi reads from just behind the prefix and stops at the first character that is no digit. It
    // gives 0 if no number stands there, which the next check rejects.
    const int count = std::atoi(quiet[0].c_str() + std::string("korvel: ").size());
    EXPECT_GT(count, 0);

    ASSERT_EQ(programShot(dir.path() / "b.png", {"--res", res.string(), "--list-missing"}), 0) << errors;
    const std::vector<std::string> listed = lines(errors);
    // One heading plus one line for each picture counted in the first run. Both runs draw the same
    // scene with the same folder, so the counts must agree.
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(count) + 1) << errors;
    EXPECT_NE(listed[0].find(heading + ":"), std::string::npos) << listed[0];
    const std::vector<std::string> paths(listed.begin() + 1, listed.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "common/button/reset.png"), paths.end());
    EXPECT_EQ(std::find(paths.begin(), paths.end(), "common/button/back.png"), paths.end());
}

}  // namespace
}  // namespace korvel
