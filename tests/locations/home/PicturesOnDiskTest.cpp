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
// headers (nothing is decoded while the home is built), and the same touches leave the
// same home whether the frames were drawn, decoding ahead on the workers, or not drawn
// at all. Touches read the pixels they need at once, decoded or not.
TEST_F(PicturesOnDiskTest, EnteringDecodesNothingAndDrawingAheadChangesNoTouch) {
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

    auto play = [&](bool drawn) {
        engine::TextureCache::instance().removeAll();
        auto renderer = std::make_unique<engine::CairoRenderer>();
        renderer->setDecodeAhead(true);
        engine::Director::instance().setRenderer(drawn ? std::move(renderer) : nullptr);
        const std::size_t held = engine::Texture::fileBytesHeld();
        h.enter("home", at);
        if (!drawn) EXPECT_EQ(engine::Texture::fileBytesHeld(), held) << "entering decoded pictures";
        EXPECT_FALSE(h.object("S_bathtub")->isPlaceholder());
        const common::SceneObject* cup = h.object("D_cup");
        EXPECT_NE(cup, nullptr);
        if (cup) h.drag(test::Harness::centreOf(*cup), {640, 300}, 12);
        h.drag({1100, 600}, {300, 600}, 20);  // the strip scrolled
        h.wait(1);
        nlohmann::json layout = h.layout();
        h.leave();
        return layout;
    };
    const nlohmann::json still = play(false);
    const nlohmann::json drawn = play(true);
    EXPECT_EQ(still, drawn);
    EXPECT_TRUE(h.errors.empty()) << ::testing::PrintToString(h.errors);

    engine::Director::instance().setRenderer(nullptr);
    engine::FileUtils::resetForTests();
    engine::TextureCache::instance().removeAll();
    std::error_code ec;
    std::filesystem::remove_all(art, ec);
}

}  // namespace
}  // namespace hometest
