#include "engine/nodes/Sprite.h"

#include "engine/Scene.h"
#include "engine/actions/Animate.h"
#include "engine/nodes/TiledSprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace engine {
namespace {

using SpriteTest = RenderTest;

TEST_F(SpriteTest, MissingPictureIsAPlaceholderOfFixedSizeThatIsOpaqueInsideItsBox) {
    auto sprite = Sprite::create("home/static/lamp/1/n.png");
    ASSERT_TRUE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Texture::kPlaceholderSize);
    EXPECT_EQ(sprite->getPictureName(), "home/static/lamp/1/n.png");
    EXPECT_EQ(sprite->typeName(), "Sprite");
    // Not logged one by one: listed for the host's one line.
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(TextureCache::instance().missingPictures(), std::vector<std::string>{"home/static/lamp/1/n.png"});

    // Centred on (200, 100), the 100 x 100 box spans 150..250 x 50..150.
    sprite->setPosition(200, 100);
    struct Probe {
        Vec2 p;
        bool opaque;
    };
    const Probe probes[] = {{{200, 100}, true}, {{150, 50}, true},   {{250, 150}, true},
                            {{149, 100}, false}, {{200, 151}, false}, {{251, 49}, false}};
    for (const Probe& probe : probes)
        EXPECT_EQ(sprite->isOpaqueAt(probe.p), probe.opaque) << probe.p.x << "," << probe.p.y;

    // A second sprite of the same missing picture shares it; it is listed once.
    auto again = Sprite::create("home/static/lamp/1/n.png");
    EXPECT_EQ(again->getTexture(), sprite->getTexture());
    EXPECT_EQ(TextureCache::instance().missingPictures().size(), 1u);
}

TEST_F(SpriteTest, PlaceholderDrawsAsABoxInItsColourWithItsNameWritten) {
    auto sprite = Sprite::create("pic/none.png");
    sprite->setAnchorPoint({0, 0});
    CairoRenderer r;
    drawFrame(r, *sprite, 100, 100);
    const Color3 c = Texture::placeholderColorFor("pic/none.png");
    const Color4 box{c.r, c.g, c.b, 255};
    EXPECT_PIXEL(r.surface(), 50, 94, box, 0);
    EXPECT_PIXEL(r.surface(), 6, 6, box, 0);
    int label = 0;  // pixels of another colour inside the border: the written name
    for (int y = 5; y < 95; ++y)
        for (int x = 5; x < 95; ++x) label += near(pixelAt(r.surface(), x, y), box, 8) ? 0 : 1;
    EXPECT_GT(label, 30);
}

// A 20 x 10 picture: the left half opaque, the right half transparent, and one column
// at x 4 of alpha 100.
TEST_F(SpriteTest, PixelAlphaTestFollowsRotationFlipAndThreshold) {
    writePicture("res/pic/half.png", 20, 10, [](int x, int) {
        if (x == 4) return Color4{255, 0, 0, 100};
        return x < 10 ? kRed : kClear;
    });
    auto scene = Scene::create();
    auto holder = Node::create();
    holder->setPosition(40, 40);
    holder->setScale(2);
    scene->addChild(holder);
    auto sprite = Sprite::create("pic/half.png");
    sprite->setPosition(5, 5);  // on screen at (50, 50), twice as large
    sprite->setRotation(90);    // the opaque left half now points up
    holder->addChild(sprite);
    ASSERT_FALSE(sprite->isPlaceholder());

    EXPECT_TRUE(sprite->isOpaqueAt({50, 64}));
    EXPECT_FALSE(sprite->isOpaqueAt({50, 36}));
    EXPECT_FALSE(sprite->isOpaqueAt({50, 71}));  // beyond the picture
    // Picture column 4 lies 6 pixels left of the centre: after the turn and the
    // parent's scale, 12 units above it.
    EXPECT_TRUE(sprite->isOpaqueAt({50, 61}, 99));
    EXPECT_FALSE(sprite->isOpaqueAt({50, 61}, 100));

    sprite->setFlippedX(true);  // mirrored: the opaque half points down
    EXPECT_FALSE(sprite->isOpaqueAt({50, 64}));
    EXPECT_TRUE(sprite->isOpaqueAt({50, 36}));

    EXPECT_FALSE(Sprite::create()->isOpaqueAt({0, 0}));
}

TEST_F(SpriteTest, FlippedSpriteDrawsMirrored) {
    writePicture("res/pic/halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    auto sprite = Sprite::create("pic/halves.png");
    sprite->setAnchorPoint({0, 0});
    CairoRenderer r;
    for (bool flip : {false, true}) {
        sprite->setFlippedX(flip);
        drawFrame(r, *sprite, 20, 10);
        EXPECT_PIXEL(r.surface(), 2, 5, flip ? kGreen : kRed, 0);
        EXPECT_PIXEL(r.surface(), 18, 5, flip ? kRed : kGreen, 0);
    }
}

TEST_F(SpriteTest, SwappingThePictureKeepsPlaceAndAnchorAndTakesTheNewSize) {
    writeSolid("res/pic/small.png", 10, 20, kRed);
    writeSolid("res/pic/wide.png", 60, 30, kGreen);
    auto sprite = Sprite::create("pic/small.png");
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5, 0.5));
    sprite->setPosition(30, 40);
    sprite->setAnchorPoint({0, 1});
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));

    sprite->setPicture("pic/wide.png");
    EXPECT_EQ(sprite->getContentSize(), Size(60, 30));
    EXPECT_EQ(sprite->getPosition(), Vec2(30, 40));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(sprite->getPictureName(), "pic/wide.png");
    EXPECT_EQ(sprite->getBoundingBox(), Rect(30, 10, 60, 30));

    sprite->setTexture(TextureCache::instance().addImage("pic/small.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    EXPECT_EQ(sprite->getPictureName(), "");

    sprite->setSpriteFrame(nullptr);
    EXPECT_FALSE(sprite->hasPicture());
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
}

TEST_F(SpriteTest, FrameAnimationSwapsThePictureOfARunningSprite) {
    writeSolid("res/pic/f1.png", 10, 10, kRed);
    writeSolid("res/pic/f2.png", 20, 30, kGreen);
    auto scene = Scene::create();
    auto sprite = Sprite::create("pic/f1.png");
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    Director::instance().runWithScene(scene);
    sprite->runAction(Animate::create({"pic/f1.png", "pic/f2.png"}, 0.1));
    Director::instance().stepSeconds(0.15);
    EXPECT_EQ(sprite->getPictureName(), "pic/f2.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 30));
    EXPECT_EQ(sprite->getPosition(), Vec2(50, 50));
}

TEST_F(SpriteTest, NamedFrameIsPreferredOverAFileOfTheSameName) {
    writeSolid("res/pic/sheet.png", 40, 40, kRed);
    writeSolid("res/pic/a.png", 5, 5, kGreen);
    auto sheet = TextureCache::instance().addImage("pic/sheet.png");
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, Rect(10, 0, 30, 20)), "pic/a.png");
    auto sprite = Sprite::create("pic/a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getTexture(), sheet);
}

// A trimmed sheet frame keeps its original size as the content size; only its region
// is drawn, at its offset.
TEST_F(SpriteTest, TrimmedFrameDrawsItsRegionInsideTheOriginalBox) {
    // 20 x 10 sheet: left half red, right half green; the frame is the green half of a
    // 30 x 10 picture whose trimmed region sat 5 units right of the centre.
    writePicture("res/pic/sheet.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    auto sheet = TextureCache::instance().addImage("pic/sheet.png");
    auto frame = SpriteFrame::create(sheet, Rect(10, 0, 10, 10), Size(30, 10), Vec2(5, 0));
    auto sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(30, 10));
    CairoRenderer r;
    drawFrame(r, *sprite, 30, 10);
    EXPECT_PIXEL(r.surface(), 12, 5, kBlack, 0);
    EXPECT_PIXEL(r.surface(), 16, 5, kGreen, 0);
    EXPECT_PIXEL(r.surface(), 24, 5, kGreen, 0);
    EXPECT_PIXEL(r.surface(), 26, 5, kBlack, 0);
    EXPECT_TRUE(sprite->isOpaqueAt({20, 5}));
    EXPECT_FALSE(sprite->isOpaqueAt({5, 5}));
}

TEST_F(SpriteTest, TiledPictureRepeatsFromTheTopLeftCorner) {
    // 10 x 10 tile: red with a green top-left 2 x 2 corner.
    writePicture("res/pic/tile.png", 10, 10, [](int x, int y) { return x < 2 && y < 2 ? kGreen : kRed; });
    auto tiles = TiledSprite::create("pic/tile.png", {25, 15});
    tiles->setAnchorPoint({0, 0});
    EXPECT_EQ(tiles->getContentSize(), Size(25, 15));
    CairoRenderer r;
    drawFrame(r, *tiles, 30, 20);
    // Tile corners at x 0, 10, 20 and, counting down from the top edge y 15, at y 15, 5.
    for (double x : {0.5, 10.5, 20.5})
        for (double y : {14.5, 4.5}) EXPECT_PIXEL(r.surface(), x, y, kGreen, 0);
    EXPECT_PIXEL(r.surface(), 5, 10, kRed, 0);
    EXPECT_PIXEL(r.surface(), 24.5, 0.5, kRed, 0);
    EXPECT_PIXEL(r.surface(), 26, 5, kBlack, 0);
    EXPECT_PIXEL(r.surface(), 5, 16, kBlack, 0);
}

}  // namespace
}  // namespace engine
