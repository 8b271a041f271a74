/*
 * Draws chosen nodes off screen and checks the pixels, either in a PNG read back from the writable
 * folder or through a sprite showing the texture. The fixture builds one small tree under a moved,
 * scaled and rotated parent, and the tests pass raw pointers to its nodes while the fixture keeps
 * them alive. Expected points are in the parent's units, counted from the lower left corner of the
 * requested rect.
 */
#include "engine/render/RenderTexture.h"

#include <limits>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/resources/FileUtils.h"

namespace engine {
namespace {

class RenderTextureTest : public RenderTest {
protected:
    // A parent far from the screen's origin, scaled: neither may show in a snapshot.
    // It holds a red 20 x 10 rectangle at (5, 5) and a clip window (30..35 x 0..5)
    // over a white square.
    void SetUp() override {
        // The base set-up comes first: it readies the resource folders and resets the director
        // before a node is made.
        RenderTest::SetUp();
        parent = Node::create();
        parent->setPosition(500, 400);
        parent->setScale(3);
        parent->setRotation(30);
        red = LayerColor::create(kRed, {20, 10});
        red->setPosition(5, 5);
        parent->addChild(red);
        clip = ClippingNode::createWithRect(Rect(0, 0, 5, 5));
        clip->setPosition(30, 0);
        // The square is larger than the window, so a snapshot that ignored the stencil would show
        // white up to x 40 and y 20.
        clip->addChild(LayerColor::create(kWhite, {20, 20}));
        parent->addChild(clip);
    }

    // The caller owns the surface and must destroy it. Cairo returns an error surface rather than
    // null on failure, and a function with a return value can't use ASSERT, so the test goes on
    // after a failed read.
    cairo_surface_t* readPng(const std::string& relative) {
        cairo_surface_t* s = cairo_image_surface_create_from_png((writable / relative).c_str());
        EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << relative;
        return s;
    }

    NodePtr parent, red;
    ClippingNodePtr clip;
};

// The red rectangle covers 5..25 x 5..15, so (24.5, 14.5) lies in its last pixel and (26, 10) just
// past its right edge. Had the parent's transform been applied, the rectangle would have landed
// far outside the 40 x 20 picture.
TEST_F(RenderTextureTest, SnapshotDrawsNodesInTheirLocalPoseWithStencilsOnATransparentPicture) {
    ASSERT_TRUE(RenderTexture::snapshot({red.get(), clip.get()}, Rect(0, 0, 40, 20), "photo/barbecue/3.png"));
    cairo_surface_t* png = readPng("photo/barbecue/3.png");
    EXPECT_EQ(cairo_image_surface_get_width(png), 40);
    EXPECT_EQ(cairo_image_surface_get_height(png), 20);
    EXPECT_PIXEL(png, 10, 10, kRed, 0);
    EXPECT_PIXEL(png, 24.5, 14.5, kRed, 0);
    EXPECT_PIXEL(png, 2, 2, kClear, 0);
    EXPECT_PIXEL(png, 26, 10, kClear, 0);
    EXPECT_PIXEL(png, 32, 2, kWhite, 0);
    EXPECT_PIXEL(png, 37, 2, kClear, 0);  // the white square outside its clip window
    EXPECT_PIXEL(png, 32, 7, kClear, 0);
    cairo_surface_destroy(png);
    // Nothing of the temporary file is left beside the picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable / "photo/barbecue"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(RenderTextureTest, RectOriginAndBackgroundAndReplacingAnEarlierFile) {
    ASSERT_TRUE(RenderTexture::snapshot({red.get()}, Rect(0, 0, 40, 20), "shot.png"));
    // The rect cuts out 20..40 x 10..30 of the parent's space, over blue.
    ASSERT_TRUE(RenderTexture::snapshot({red.get(), clip.get()}, Rect(20, 10, 20, 20), "shot.png", kBlue));
    // Both snapshots use one path, so the width of 20 proves that the second replaced the first,
    // which was 40 wide. The clip window ends at y 5, below this rect, and adds nothing. Picture
    // point (2, 12) is (22, 22) in the parent, above the rectangle's top at 15.
    cairo_surface_t* png = readPng("shot.png");
    EXPECT_EQ(cairo_image_surface_get_width(png), 20);
    EXPECT_PIXEL(png, 2, 2, kRed, 0);   // (22, 12) in the parent
    EXPECT_PIXEL(png, 6, 2, kBlue, 0);  // (26, 12)
    EXPECT_PIXEL(png, 2, 12, kBlue, 0);
    cairo_surface_destroy(png);
}

TEST_F(RenderTextureTest, HalfTransparentPixelsKeepTheirAlpha) {
    red->setOpacity(128);
    ASSERT_TRUE(RenderTexture::snapshot({red.get()}, Rect(0, 0, 40, 20), "half.png"));
    cairo_surface_t* png = readPng("half.png");
    // The red channel still reads 255 because pixelAt divides the premultiplied value by alpha:
    // (128 * 255 + 64) / 128 gives 255.
    EXPECT_PIXEL(png, 10, 10, (Color4{255, 0, 0, 128}), 1);
    cairo_surface_destroy(png);
}

TEST_F(RenderTextureTest, FailuresAreReportedAndLeaveNoFile) {
    writeText(writable / "blocked", "a file where a folder should be");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Rect rect;
        std::string path;
    };
    const Case cases[] = {
        {"folder cannot be made", Rect(0, 0, 10, 10), "blocked/1.png"},
        {"path leaves the writable folder", Rect(0, 0, 10, 10), "../outside.png"},
        {"empty rect", Rect(0, 0, 0, 10), "empty.png"},
        {"NaN rect", Rect(0, 0, nan, 10), "nan.png"},
        {"rect too large", Rect(0, 0, 1e6, 10), "huge.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a warning left by an earlier one can't satisfy the check
        // below.
        warnings.clear();
        EXPECT_FALSE(RenderTexture::snapshot({red.get()}, c.rect, c.path));
        EXPECT_FALSE(warnings.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(base / "outside.png"));
    EXPECT_FALSE(std::filesystem::exists(writable / "empty.png"));

    // This comes after the table, whose cases need a writable folder in order to fail for their
    // own reasons. Here the rect and path are ones that would otherwise do.
    FileUtils::instance().setWritablePath("");
    EXPECT_FALSE(RenderTexture::snapshot({red.get()}, Rect(0, 0, 10, 10), "shot.png"));
}

TEST_F(RenderTextureTest, TextureShowsWhatWasDrawnIntoItLater) {
    auto rt = RenderTexture::create({40, 20});
    ASSERT_NE(rt, nullptr);
    auto sprite = Sprite::createWithTexture(rt->texture());
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    // Asked before anything is drawn, so an answer kept from this call would show up as wrong once
    // the texture changes.
    EXPECT_FALSE(sprite->isOpaqueAt({10, 10}));

    rt->drawNodes({red.get()}, {0, 0});
    EXPECT_TRUE(sprite->isOpaqueAt({10, 10}));
    CairoRenderer r;
    drawFrame(r, *sprite, 40, 20);
    EXPECT_PIXEL(r.surface(), 10, 10, kRed, 0);

    rt->clear(kClear);
    EXPECT_FALSE(sprite->isOpaqueAt({10, 10}));
}

}  // namespace
}  // namespace engine
