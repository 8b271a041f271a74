#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/Director.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/MissingFileMemo.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "support/StandInArt.h"

namespace hometest {
namespace {

using PicturesOnDiskTest = HomeTest;

// With a stand-in on disk for every picture of the home: entering reads only their
// headers (nothing is decoded while the home is built), and a child's drag picks up a
// piece whose picture is still being decoded ahead, the touch reading the pixels it
// needs at once: the piece goes where it is dropped, as when nothing is drawn.
TEST_F(PicturesOnDiskTest, EnteringDecodesNothingAndATouchDoesNotWaitForTheFrames) {
    const nlohmann::json at = {{"nowBgPoint", {-1000, 0}}};
    h.enter("home", at);
    const std::vector<std::string> pictures = engine::TextureCache::instance().missingPictures();
    h.leave();
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-home-art-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path art = pattern;
    ASSERT_GT(support::StandInArt::write(art, pictures), 100);
    engine::FileUtils::instance().setResourceRoot(art.string());
    engine::MissingFileMemo::instance().clear();

    for (bool drawn : {false, true}) {
        engine::TextureCache::instance().removeAll();
        auto renderer = std::make_unique<engine::CairoRenderer>();
        renderer->setDecodeAhead(true);
        engine::Director::instance().setRenderer(drawn ? std::move(renderer) : nullptr);
        const std::size_t held = engine::Texture::fileBytesHeld();
        h.enter("home", at);
        if (!drawn) {
            EXPECT_EQ(engine::Texture::fileBytesHeld(), held) << "entering decoded pictures";
        }
        EXPECT_FALSE(h.object("S_bathtub")->isPlaceholder());
        const common::SceneObject* bottle = h.object("D_bottle");
        ASSERT_NE(bottle, nullptr);
        const engine::Vec2 from = test::Harness::centreOf(*bottle);
        h.drag(from, {from.x - 300, 300}, 12);
        h.wait(1);
        const engine::Vec2 now = test::Harness::centreOf(*bottle);
        EXPECT_LT(now.x, from.x - 200) << (drawn ? "drawn" : "not drawn");
        h.leave();
    }
    EXPECT_TRUE(h.errors.empty()) << ::testing::PrintToString(h.errors);

    engine::Director::instance().setRenderer(nullptr);
    engine::FileUtils::resetForTests();
    engine::TextureCache::instance().removeAll();
    std::error_code ec;
    std::filesystem::remove_all(art, ec);
}

}  // namespace
}  // namespace hometest
