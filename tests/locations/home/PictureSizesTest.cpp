/*
 * Checks where a piece of the home gets its box: from the size table while its picture is missing,
 * from the picture's own pixels once the file is on disk. It also checks that the backdrop
 * segments cover the strip, and that a second visit repeats no search for missing files. The
 * resource root and the texture cache are shared by the whole process and the fixture does not
 * reset them, so the test that changes them puts them back itself.
 */
#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "HomeFixture.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/MissingFileMemo.h"
#include "engine/resources/TextureCache.h"

namespace hometest {
namespace {

using PictureSizesTest = HomeTest;

TEST_F(PictureSizesTest, PiecesWhosePicturesDoNotShipTakeTheirBoxesFromTheTable) {
    h.enter("home");
    // n is the ordinal among pieces of one type, and the size belongs to the piece, not the type:
    // drawer 1 is 310.4 wide, drawers 2 and 4 are 137.4.
    const struct {
        const char* type;
        int n;
        engine::Size size;
    } cases[] = {
        {"S_carton", 1, {84.4, 30}},         {"S_bathroom_sink", 1, {272.6, 175}},
        {"S_bathtub", 1, {310, 180}},        {"S_refrigerator", 1, {217.6, 296.8}},
        {"S_kitchen_cabinet", 1, {617, 200}}, {"S_kitchen_cabinet2", 1, {253.4, 185}},
        {"S_desk", 1, {251.4, 170}},         {"S_roomBed", 1, {650, 400}},
        {"S_closet", 1, {327, 480}},         {"S_drawer", 1, {310.4, 65}},
        {"S_drawer", 2, {137.4, 54.2}},      {"S_drawer", 4, {137.4, 54.2}},
        {"S_step", 1, {120, 38}},            {"S_oven_door", 1, {135.2, 63.7}},
        {"S_refrigerator_door", 1, {224, 112.4}}, {"S_refrigerator_door", 2, {224, 184.4}},
    };
    for (const auto& c : cases) {
        const common::SceneObject* o = h.object(c.type, c.n);
        ASSERT_NE(o, nullptr) << c.type << "#" << c.n;
        EXPECT_TRUE(o->isPlaceholder()) << c.type;
        EXPECT_EQ(o->getContentSize(), c.size) << c.type << "#" << c.n;
    }
    // A piece whose content size its own rules set keeps it.
    EXPECT_EQ(h.object("S_safeBox")->getContentSize(), engine::Size(140, 600));
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(PictureSizesTest, TheFiveBackdropSegmentsLieSideBySideAlongTheWholeStrip) {
    h.enter("home");
    std::map<int, const engine::Sprite*> segments;
    for (const auto& child : main()->_bg->getChildren()) {
        const auto* s = dynamic_cast<const engine::Sprite*>(child.get());
        for (int k = 1; k <= 5; ++k)
            if (s && s->getPictureName() == "home/background/back/" + std::to_string(k) + ".png") segments[k] = s;
    }
    // This has to stop the test on a missing segment, because segments[k] below would insert a
    // null pointer and then follow it.
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_LE(segments[1]->getBoundingBox().minX(), 0);
    for (int k = 1; k <= 5; ++k) {
        const engine::Rect box = segments[k]->getBoundingBox();
        EXPECT_LE(box.minY(), 0) << k;
        EXPECT_GE(box.maxY(), 720) << k;  // the screen's height at world scale 1
        // The last segment has no neighbour, so it is measured against the strip's end and may run
        // past it by less than 130: its right edge lies from 5138 up to, but not including, 5268.
        const double reach = k < 5 ? segments[k + 1]->getBoundingBox().minX() : 5138;
        EXPECT_GE(box.maxX(), reach) << k;  // no gap before the next segment or the strip's end
        EXPECT_LT(box.maxX() - reach, k < 5 ? 2 : 130) << k;  // and barely any overlap
    }
}

TEST_F(PictureSizesTest, APictureOnDiskWinsOverTheTable) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-home-res-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so the path can only be taken from it
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "home/static/toilet/carton");
    // 40 by 20 differs from the carton's table size of 84.4 by 30, so the box shows which source
    // was used.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    ASSERT_EQ(cairo_surface_write_to_png(s, (root / "home/static/toilet/carton/1.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    engine::FileUtils::instance().setResourceRoot(root.string());
    engine::TextureCache::instance().removeAll();

    h.enter("home");
    const common::SceneObject* carton = h.object("S_carton");
    ASSERT_NE(carton, nullptr);
    EXPECT_FALSE(carton->isPlaceholder());
    EXPECT_EQ(carton->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(h.object("S_bathtub")->getContentSize(), engine::Size(310, 180));  // still missing

    h.leave();
    engine::FileUtils::resetForTests();
    engine::TextureCache::instance().removeAll();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

TEST_F(PictureSizesTest, EnteringTheHomeAgainLooksForNoMissingFileAgain) {
    h.enter("home");
    h.leave();
    // Even with every texture let go, the files found missing are not looked for again.
    engine::TextureCache::instance().removeAll();
    // The count is taken after the first visit has filled the memo; a single new search on the
    // second visit would raise it.
    const auto before = engine::MissingFileMemo::instance().lookups();
    h.enter("home");
    EXPECT_EQ(engine::MissingFileMemo::instance().lookups(), before);
    EXPECT_TRUE(h.object("S_bathtub")->isPlaceholder());
    EXPECT_EQ(h.object("S_bathtub")->getContentSize(), engine::Size(310, 180));
}

}  // namespace
}  // namespace hometest
