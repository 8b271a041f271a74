#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AppTempDir.h"
#include "apps/korvel/GameSession.h"
#include "common/bases/S_baseSink.h"
#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/window/Window.h"

namespace {

// The home with the kitchen sink's water running, its two waves on screen: the picture
// a shot writes and the one the window shows are the same, pixel for pixel, and the
// waves move it.
class WindowMatchesShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* before = std::getenv("SDL_VIDEODRIVER");
        if (before) savedDriver = before;
        hadDriver = before != nullptr;
        // A window without a display: SDL's dummy driver keeps it in memory and its
        // software renderer draws it (no display or GL library is loaded).
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    void TearDown() override {
        if (hadDriver) ::setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
        else ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_RENDER_DRIVER");
        engine::Director::reset();
    }

    static common::S_baseSink* kitchenSink() {
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == "S_sink" && o->isRunning()) return dynamic_cast<common::S_baseSink*>(o.get());
        return nullptr;
    }

    // The frame written as a shot writes it (a PNG) and read back, as ARGB words.
    static std::vector<std::uint32_t> throughPng(cairo_surface_t* frame, const std::filesystem::path& file) {
        EXPECT_EQ(cairo_surface_write_to_png(frame, file.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_t* read = cairo_image_surface_create_from_png(file.c_str());
        const int w = cairo_image_surface_get_width(read), h = cairo_image_surface_get_height(read);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::memcpy(&out[static_cast<std::size_t>(y) * w],
                        cairo_image_surface_get_data(read) + y * cairo_image_surface_get_stride(read), w * 4u);
        cairo_surface_destroy(read);
        return out;
    }

    std::string savedDriver;
    bool hadDriver = false;
    apptest::TempDir dir;
};

TEST_F(WindowMatchesShotTest, TheWindowShowsTheShotsPixelsAndTheWaterWaves) {
    std::string why;
    std::unique_ptr<engine::Window> window = engine::Window::create("test", 1280, 720, why);
    if (!window) GTEST_SKIP() << "no in-memory window here: " << why;

    korvel::GameSession session;
    ASSERT_TRUE(session.start({dir.path() / "store.sqlite", {}, false}));
    ASSERT_TRUE(session.enter("home", nlohmann::json::object()));
    auto renderer = std::make_unique<engine::CairoRenderer>();
    engine::CairoRenderer* cairo = renderer.get();
    engine::Director::instance().setRenderer(std::move(renderer));

    common::S_baseSink* sink = kitchenSink();
    ASSERT_TRUE(sink);
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    ASSERT_TRUE(root);
    for (int i = 0; i < 4; ++i) root->scrollBy(640 - sink->getWorldBoundingBox().midX());
    sink->waterFlowsOut();
    session.stepFrames(90);

    const std::vector<std::uint32_t> shot = throughPng(cairo->surface(), dir.path() / "shot.png");
    window->present(cairo->surface());
    const std::vector<std::uint32_t> shown = window->shownPixels();
    ASSERT_EQ(shown.size(), shot.size());
    std::size_t different = 0;
    for (std::size_t i = 0; i < shot.size(); ++i) different += (shown[i] & 0xFFFFFF) != (shot[i] & 0xFFFFFF);
    EXPECT_EQ(different, 0u) << "of " << shot.size() << " pixels";

    // The shot shows the waves: the same moment drawn with the waves held flat differs.
    ASSERT_EQ(sink->_waves.size(), 2u);
    for (const auto& wave : sink->_waves) {
        auto picture = wave.node.lock();
        ASSERT_TRUE(picture && picture->getWave());
        picture->setWave(std::nullopt);
    }
    engine::Director::instance().drawFrame();
    EXPECT_NE(throughPng(cairo->surface(), dir.path() / "flat.png"), shot);
}

}  // namespace
