#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "apps/korvel/ScriptFile.h"
#include "apps/korvel/ScriptRunner.h"
#include "apps/korvel/Trace.h"
#include "engine/Director.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/TextureCache.h"
#include "support/StandInArt.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

// Carrying things about in the home and the park, where what a finger takes is found by
// the pictures' pixels: with pictures on disk, those pixels are there or not yet
// depending on when they were decoded.
const char* const kScript =
    "seed 7\n"
    "date 2025-03-14\n"
    "enter home nowBgPoint=-1000,0\n"
    "wait 0.2\n"
    "drag @D_cup 640,300 0.3\n"
    "tap 700,420\n"
    "drag 300,500 900,200 0.4\n"
    "wait 0.5\n"
    "drag 200,300 1000,300\n"
    "tap 400,380\n"
    "dump tree\n"
    "enter Park\n"
    "wait 0.2\n"
    "drag 640,500 300,400 0.3\n"
    "tap 640,360\n"
    "drag 100,300 1100,300\n"
    "wait 0.5\n"
    "dump layout\n"
    "back\n"
    "wait 0.5\n"
    "dump store\n";

enum class Drawing { None, AheadOnWorkers, AsDrawn };

class DecodeOrder : public ::testing::Test {
protected:
    void TearDown() override {
        engine::PictureLoader::instance().waitIdle();
        if (saved) ::setenv("KORVEL_RES_ROOT", saved->c_str(), 1);
        else ::unsetenv("KORVEL_RES_ROOT");
        engine::TextureCache::instance().removeAll();
    }

    // The script's trace, played as `korvel run` plays it, every frame drawn or not.
    std::string play(Drawing drawing) {
        std::ostringstream out, err;
        const std::optional<korvel::Settings> settings = korvel::ScriptFile::check(script, false, err);
        EXPECT_TRUE(settings) << err.str();
        if (!settings) return {};
        korvel::Trace trace(out);
        korvel::GameSession session(&trace);
        EXPECT_TRUE(session.start({dir / ("store" + std::to_string(++runs) + ".sqlite"), *settings, false}));
        if (drawing != Drawing::None) {
            auto renderer = std::make_unique<engine::CairoRenderer>();
            renderer->setDecodeAhead(drawing == Drawing::AheadOnWorkers);
            engine::Director::instance().setRenderer(std::move(renderer));
        }
        korvel::ScriptRunner runner(session, &trace);
        EXPECT_TRUE(korvel::ScriptFile::each(script, false, err, [&](const korvel::ScriptCommand& c) { runner.run(c); }))
            << err.str();
        return out.str();
    }

    // Stand-ins at working sizes for every picture the script's locations ask for.
    void useStandInArt() {
        const char* before = std::getenv("KORVEL_RES_ROOT");
        if (before) saved = before;
        play(Drawing::None);
        const std::filesystem::path art = dir / "art";
        std::filesystem::create_directories(art);
        if (before) std::filesystem::copy(std::filesystem::path(before) / "res", art / "res",
                                          std::filesystem::copy_options::recursive);
        ASSERT_GT(support::StandInArt::write(art, engine::TextureCache::instance().missingPictures()), 100);
        ::setenv("KORVEL_RES_ROOT", art.c_str(), 1);
    }

    zk::test::TempDir dir;
    std::filesystem::path script = dir / "walk.script";
    std::optional<std::string> saved;
    int runs = 0;
};

// Pictures decoded ahead on the workers, in whatever order and at whatever pace they
// finish, or decoded by the frame that first draws them, or never drawn at all: the game
// does the same, so the trace is the same line for line.
TEST_F(DecodeOrder, TheTraceIsTheSameHoweverThePicturesAreDecoded) {
    std::ofstream(script) << kScript;
    useStandInArt();
    const std::string undrawn = play(Drawing::None);
    ASSERT_NE(undrawn.find("\"ev\":\"store\""), std::string::npos) << "the script moved nothing";
    EXPECT_EQ(play(Drawing::AheadOnWorkers), undrawn);
    EXPECT_EQ(play(Drawing::AsDrawn), undrawn);
    EXPECT_EQ(play(Drawing::AheadOnWorkers), undrawn);
}

}  // namespace
}  // namespace reliability
