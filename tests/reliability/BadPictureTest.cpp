#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reliability/ChildProcess.h"
#include "reliability/KorvelRun.h"
#include "support/PngBytes.h"
#include "support/StandInArt.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

using support::PngBytes;

// A kind of bad picture file and the words the program must say about each one it meets.
struct BadPicture {
    const char* name;
    std::string bytes;
    const char* said;
};

std::vector<BadPicture> badPictures() {
    const std::string rows = PngBytes::rows(4, 4);
    const std::string head = PngBytes::signature() + PngBytes::header(4, 4);
    const std::string end = PngBytes::chunk("IEND", "");
    return {
        {"HeaderClaiming30000Square", PngBytes::signature() + PngBytes::header(30000, 30000) + end,
         "too large (30000 x 30000 pixels"},
        {"HeaderOverTheDecodedBytes", PngBytes::signature() + PngBytes::header(8000, 8000) + end, "too large (8000 x 8000"},
        {"BadChecksum", head + PngBytes::chunk("IDAT", PngBytes::compressed(rows), 0x5A) + end,
         "is a damaged PNG (IDAT: CRC error)"},
        {"ShortPixelData", head + PngBytes::chunk("IDAT", PngBytes::compressed(rows.substr(0, 20))) + end,
         "is a damaged PNG (Not enough image data)"},
        {"GarbagePixelData", head + PngBytes::chunk("IDAT", "not compressed at all") + end,
         "is a damaged PNG (IDAT: incorrect header check)"},
        {"PaletteWithoutColours",
         PngBytes::signature() + PngBytes::header(4, 4, 3) +
             PngBytes::chunk("IDAT", PngBytes::compressed(std::string(20, '\0'))) + end,
         "is a damaged PNG (IDAT: Missing PLTE before IDAT)"},
    };
}

std::string fileText(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// `korvel shot home` over a resource folder whose pictures are all bad files, each kind
// at every sixth of the home's pictures: the shot is written, each bad picture the home
// meets is named once with what is wrong with it, and a header claiming gigabytes costs
// nothing (a run that decoded one would take 3.6 GB).
TEST(BadPictures, TheHomeIsDrawnWithPlaceholdersAndEachBadFileIsNamedOnceWithWhatIsWrong) {
    zk::test::TempDir dir;
    const std::filesystem::path art = dir / "art";
    const char* root = std::getenv("KORVEL_RES_ROOT");
    std::filesystem::create_directories(art);
    if (root) std::filesystem::copy(std::filesystem::path(root) / "res", art / "res", std::filesystem::copy_options::recursive);
    auto shot = [&](const std::string& name) {
        const std::vector<std::string> argv = {KorvelRun::program(), "--res", art.string(), "--list-missing",
                                               "--store", (dir / (name + ".sqlite")).string(), "--seed", "7",
                                               "--date", "2026-06-01", "shot", "home", (dir / (name + ".png")).string()};
        ChildProcess child(argv, (dir / (name + ".err")).string());
        EXPECT_TRUE(child.started());
        return child.wait();
    };
    ASSERT_EQ(shot("bare").code, 0);
    const std::vector<std::string> pictures = support::StandInArt::missingPictures(fileText(dir / "bare.err"));
    ASSERT_GT(pictures.size(), 50u);

    const std::vector<BadPicture> kinds = badPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) PngBytes::write(art / pictures[i], kinds[i % kinds.size()].bytes);
    const ChildProcess::Exit e = shot("bad");
    ASSERT_FALSE(e.signalled) << "signal " << e.code;
    const std::string err = fileText(dir / "bad.err");
    ASSERT_EQ(e.code, 0) << err.substr(0, 2000);
    cairo_surface_t* png = cairo_image_surface_create_from_png((dir / "bad.png").c_str());
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << "the shot is written";
    cairo_surface_destroy(png);
    // The child's peak counts this test's own memory at the moment it was started. The
    // sanitizer's shadow memory raises every peak; one decoded 30000 x 30000 header alone
    // would still take 3.6 GB, far over either bound.
#if defined(__SANITIZE_ADDRESS__)
    constexpr long kPeakBoundKb = 1536L * 1024;
#else
    constexpr long kPeakBoundKb = 400L * 1024;
#endif
    EXPECT_LT(e.peakRssKb, kPeakBoundKb) << "peak resident memory in kB";

    std::vector<int> saidOf(kinds.size(), 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        int naming = 0;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("\"" + pictures[i] + "\"") == std::string::npos) continue;
            ++naming;
            EXPECT_NE(line.find(kinds[i % kinds.size()].said), std::string::npos) << line;
        }
        EXPECT_LE(naming, 1) << pictures[i];
        saidOf[i % kinds.size()] += naming;
    }
    // Headers are read for every picture the home asks for; the others are read when
    // drawn, so some of each kind are on screen.
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        std::printf("[pictures] %s: %d of the home's pictures named, peak %ld kB\n", kinds[k].name, saidOf[k], e.peakRssKb);
        EXPECT_GT(saidOf[k], 0) << kinds[k].name;
    }
    EXPECT_EQ(err.find("out of memory"), std::string::npos);
    EXPECT_EQ(err.find(" pictures were not found"), std::string::npos) << "every picture had a file";
}

}  // namespace
}  // namespace reliability
