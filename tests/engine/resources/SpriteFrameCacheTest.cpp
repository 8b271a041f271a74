/*
 * Checks the store of named sprite frames, the regions that frames cut from a texture, and the
 * resolver that turns a picture name into a frame. The resolver asks SpriteFrameCache first and
 * then TextureCache, so a named frame hides a file of the same name. A picture found in neither
 * still yields a frame, over a placeholder texture.
 */
#include "engine/resources/SpriteFrameCache.h"

#include "engine/resources/ResourceResolver.h"
#include "engine/resources/ResourceTest.h"

namespace engine {
namespace {

using SpriteFrameCacheTest = ResourceTest;

TEST_F(SpriteFrameCacheTest, AddGetAndRemoveByTexture) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    auto sheetA = Texture::createPlaceholder("sheet/a.png");
    auto sheetB = Texture::createPlaceholder("sheet/b.png");
    frames.addSpriteFrame(SpriteFrame::create(sheetA, Rect(0, 0, 10, 10)), "a1");
    frames.addSpriteFrame(SpriteFrame::create(sheetA, Rect(10, 0, 10, 10)), "a2");
    frames.addSpriteFrame(SpriteFrame::create(sheetB, Rect(0, 0, 5, 5)), "b1");
    // A null frame is not stored, so its name later reads like one never added.
    frames.addSpriteFrame(nullptr, "nothing");

    ASSERT_NE(frames.getSpriteFrameByName("a2"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("a2")->rect(), Rect(10, 0, 10, 10));
    EXPECT_EQ(frames.getSpriteFrameByName("a2")->texture(), sheetA);
    EXPECT_EQ(frames.getSpriteFrameByName("nothing"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("absent"), nullptr);

    // Frames are matched by the name of their texture, not by their own: a1 and a2 go together and
    // b1 stays.
    frames.removeSpriteFramesFromTexture("sheet/a.png");
    EXPECT_EQ(frames.getSpriteFrameByName("a1"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("a2"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("b1"), nullptr);

    frames.addSpriteFrame(SpriteFrame::create(sheetA, Rect(0, 0, 1, 1)), "a1");
    frames.removeSpriteFrameByName("b1");
    EXPECT_EQ(frames.getSpriteFrameByName("b1"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("a1"), nullptr);

    frames.removeAllSpriteFrames();
    EXPECT_EQ(frames.getSpriteFrameByName("a1"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FrameDefaultsAndAlphaInsideItsRegion) {
    // 20 x 10, top 5 rows transparent. The frame is the lower-left 10 x 5 corner: opaque.
    cairo_surface_t* surface = makeSurface(20, 10, 5);
    auto texture = Texture::createWithSurface("t.png", surface);
    cairo_surface_destroy(surface);
    // The frame's own origin is its top-left corner, so its point (0, 0) is texture point (0, 5),
    // the first opaque row.
    auto frame = SpriteFrame::create(texture, Rect(0, 5, 10, 5));
    EXPECT_EQ(frame->originalSize(), Size(10, 5));
    EXPECT_EQ(frame->offset(), Vec2(0, 0));
    EXPECT_FALSE(frame->isPlaceholder());
    EXPECT_EQ(frame->alphaAt(0, 0), 255);
    EXPECT_EQ(frame->alphaAt(10, 5), 255);
    EXPECT_EQ(frame->alphaAt(10.5, 2), 0);  // beyond the region though inside the texture

    // The upper-right 10 x 5 region is transparent; its bottom edge must read the region's
    // own last row, not the opaque texture row just below it.
    auto upper = SpriteFrame::create(texture, Rect(10, 0, 10, 5));
    EXPECT_EQ(upper->alphaAt(5, 4.5), 0);
    // Point (5, 5) is texture point (15, 5), where row 5 is opaque. The far edge counts as inside
    // the frame, so it has to be held to row 4, which is transparent.
    EXPECT_EQ(upper->alphaAt(5, 5), 0);
    EXPECT_EQ(SpriteFrame::createWithTexture(texture)->rect(), Rect(0, 0, 20, 10));
}

TEST_F(SpriteFrameCacheTest, FrameSheetsAreNotLoadedAndSaySoOnce) {
    // The sheet exists, so its refusal differs from that of the absent one: "not loaded" against
    // "not found".
    writeText(root / "res/garage/sheet.json", "{\"frames\": {}}");
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(frames.addSpriteFramesWithFile("garage/sheet.json"));
        EXPECT_FALSE(frames.addSpriteFramesWithFile("garage/none.json"));
    }
    // Six calls but two lines, one per path, in the order of the first round.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("not loaded"), std::string::npos);
    EXPECT_NE(warnings[1].find("not found"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, ResolverPrefersNamedFramesThenFiles) {
    writePng(root / "res/hero.png", 16, 8);
    writePng(root / "res/tree.png", 6, 9);
    auto sheet = Texture::createPlaceholder("sheet.png");
    // The file is 16 x 8 and this frame 3 x 4 on another texture, so the checks below can tell
    // which one was chosen.
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, Rect(1, 2, 3, 4)), "hero.png");

    auto named = ResourceResolver::resolvePicture("hero.png");
    EXPECT_EQ(named->texture(), sheet);
    EXPECT_EQ(named->rect(), Rect(1, 2, 3, 4));

    auto file = ResourceResolver::resolvePicture("tree.png");
    EXPECT_FALSE(file->isPlaceholder());
    // The resolver loads through the shared cache under the same key, so removing that key there
    // also affects later resolves.
    EXPECT_EQ(file->texture(), TextureCache::instance().getTextureForKey("tree.png"));
    EXPECT_EQ(file->rect(), Rect(0, 0, 6, 9));
    EXPECT_EQ(file->originalSize(), Size(6, 9));

    auto missing = ResourceResolver::resolvePicture("no/such.png");
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->rect(), Rect(Vec2(0, 0), Texture::kPlaceholderSize));
    // Only the name found in neither place is listed; hero.png and tree.png are not.
    EXPECT_EQ(TextureCache::instance().missingPictures(), std::vector<std::string>{"no/such.png"});
}

}  // namespace
}  // namespace engine
