#include <cairo.h>

#include <string>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/TextureCache.h"
#include "locations/mall/photo/PictureFixture.h"

namespace picturetest {
namespace {

using korvel_mall::PhotoKind;
using korvel_mall::PhotoShot;

// A stage like the booth's: a clipping node whose stencil is a picture, 40 x 20, opaque
// on its left half and transparent on its right half, over a green backdrop that fills
// the stage, with a red sticker in its lower left corner. The stage lies on a holder far
// from the origin, whose place must not show in the picture.
class PhotoShotTest : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        writePicture("res/stage/mask.png", 40, 20, [](int x, int) { return x < 20 ? kWhite : kClear; });
        holder = engine::Node::create();
        holder->setPosition(600, 300);
        auto stencil = engine::Sprite::create("stage/mask.png");
        stencil->setPosition(20, 10);
        stage = engine::ClippingNode::create(stencil);
        stage->setAlphaThreshold(0.05);
        stage->addChild(engine::LayerColor::create(kGreen, {40, 20}));
        auto sticker = engine::LayerColor::create(kRed, {6, 6});
        stage->addChild(sticker, 1);
        holder->addChild(stage);
    }

    // The booth's picture: the stage scaled by half for the shot, the rect scaled alike.
    std::optional<PhotoShot::Taken> photograph(bool renderBackground) {
        return PhotoShot::take(
            PhotoKind::Booth,
            {.nodes = {stage.get()}, .rect = {0, 0, 20, 10}, .isClippingNode = true,
             .renderBackground = renderBackground, .category = "photo"},
            [this] {
                posedScale = 0.5;
                stage->setScale(posedScale);
            },
            [this] { stage->setScale(1); });
    }

    cairo_surface_t* read(const std::string& path) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
        return s;
    }

    engine::NodePtr holder;
    engine::ClippingNodePtr stage;
    double posedScale = 0;
};

TEST_F(PhotoShotTest, AStencilledTreeIsWrittenAsAPngInItsPose) {
    struct Case {
        const char* what;
        bool renderBackground;
        engine::Color4 outsideTheStencil;
    };
    const std::vector<Case> cases = {
        {"transparent where nothing is drawn", false, kClear},
        {"white where nothing is drawn", true, kWhite},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto taken = photograph(c.renderBackground);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->number, ++number);
        EXPECT_EQ(taken->path, boothPath(number));
        EXPECT_EQ(posedScale, 0.5);
        EXPECT_EQ(stage->getScale(), 1);  // the pose is undone

        cairo_surface_t* png = read(taken->path);
        ASSERT_EQ(cairo_image_surface_get_width(png), 20);
        ASSERT_EQ(cairo_image_surface_get_height(png), 10);
        EXPECT_PIXEL(png, 1, 1, kRed, 0);              // the sticker, at half its size
        EXPECT_PIXEL(png, 4, 4, kGreen, 0);            // just beyond it
        EXPECT_PIXEL(png, 8, 8, kGreen, 0);            // inside the stencil
        EXPECT_PIXEL(png, 12, 2, c.outsideTheStencil, 0);  // the stencil's transparent half
        EXPECT_PIXEL(png, 19, 9, c.outsideTheStencil, 0);
        cairo_surface_destroy(png);
    }
}

TEST_F(PhotoShotTest, ThePoseIsUndoneWhenNothingCanBeWrittenAndAStaleCachedPictureNeverShows) {
    // No picture folder can be made: the pose is still undone and no number is used.
    writeText(camera(), "not a folder");
    EXPECT_FALSE(photograph(false).has_value());
    EXPECT_EQ(posedScale, 0.5);
    EXPECT_EQ(stage->getScale(), 1);
    std::filesystem::remove(camera());

    // A picture of a deleted file of the same name is still cached (as after the cap):
    // the new picture shows, not the cached one.
    for (PhotoKind kind : {PhotoKind::Booth, PhotoKind::Barbecue}) {
        const std::string path = kind == PhotoKind::Booth ? boothPath(1) : skewerPath(1);
        cairo_surface_t* old = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 3);
        engine::TextureCache::instance().addImageFromSurface(path, old);
        cairo_surface_destroy(old);
        auto sprite = engine::Sprite::create(path);
        ASSERT_EQ(sprite->getContentSize(), (engine::Size{3, 3}));

        auto taken = kind == PhotoKind::Booth ? photograph(false) : shoot(kind);
        ASSERT_TRUE(taken);
        ASSERT_EQ(taken->path, path);
        const engine::Size expected = kind == PhotoKind::Booth ? engine::Size{20, 10} : engine::Size{10, 10};
        EXPECT_EQ(engine::Sprite::create(path)->getContentSize(), expected);
    }
}

}  // namespace
}  // namespace picturetest
