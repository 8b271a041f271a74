#include <cairo.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"

namespace engine {
namespace {

// Drawing that decodes ahead: a frame never decodes a picture on its own thread; a
// picture not decoded yet is left out (never drawn as a box, never half there) and is
// drawn once the loader's workers have it.
class DecodeAheadTest : public RenderTest {
protected:
    CairoRenderer& useAhead(const Size& win) {
        Director::instance().setWinSize(win);
        auto r = std::make_unique<CairoRenderer>();
        r->setDecodeAhead(true);
        CairoRenderer& ref = *r;
        Director::instance().setRenderer(std::move(r));
        return ref;
    }

    static std::shared_ptr<Texture> texture(const std::string& path) {
        return TextureCache::instance().getTextureForKey(path);
    }

    static Color4 colourOf(int i) {
        return {static_cast<std::uint8_t>(40 + i * 3), static_cast<std::uint8_t>(250 - i * 2),
                static_cast<std::uint8_t>((i * 37) % 256), 255};
    }
};

TEST_F(DecodeAheadTest, APictureNotDecodedYetIsLeftOutThenDrawnWhole) {
    writeSolid("res/pic/red.png", 20, 20, kRed);
    CairoRenderer& r = useAhead({40, 40});
    auto scene = Scene::create();
    auto sprite = Sprite::create("pic/red.png");
    sprite->setPosition(20, 20);
    scene->addChild(sprite);
    Director::instance().runWithScene(scene);

    Director::instance().step();
    EXPECT_EQ(r.picturesWaiting(), 1) << "the frame decoded nothing itself";
    EXPECT_PIXEL(r.surface(), 20, 20, kBlack, 0);  // left out, not a placeholder box

    PictureLoader::instance().waitIdle();
    Director::instance().step();
    EXPECT_EQ(r.picturesWaiting(), 0);
    EXPECT_PIXEL(r.surface(), 20, 20, kRed, 0);
    EXPECT_TRUE(warnings.empty());
}

// Within a screen of what shows, pictures are decoded before they come on; further
// away, not at all.
TEST_F(DecodeAheadTest, PicturesWithinAScreenAreDecodedAheadAndFarOnesAreNot) {
    writeSolid("res/pic/near.png", 10, 10, kGreen);
    writeSolid("res/pic/far.png", 10, 10, kBlue);
    CairoRenderer& r = useAhead({40, 40});
    auto scene = Scene::create();
    auto near = Sprite::create("pic/near.png");
    near->setPosition(40 + 30, 20);
    auto far = Sprite::create("pic/far.png");
    far->setPosition(40 * 4, 20);
    scene->addChild(near);
    scene->addChild(far);
    Director::instance().runWithScene(scene);
    Director::instance().step();
    PictureLoader::instance().waitIdle();
    EXPECT_EQ(r.picturesWaiting(), 0);
    EXPECT_TRUE(texture("pic/near.png")->holdsPixels());
    EXPECT_FALSE(texture("pic/far.png")->holdsPixels());

    // Scrolled on, the near one is drawn in the very first frame that shows it.
    scene->setPosition(-40, 0);
    Director::instance().step();
    EXPECT_EQ(r.picturesWaiting(), 0);
    EXPECT_PIXEL(r.surface(), 30, 20, kGreen, 0);
}

// Many pictures scrolled through while their pixels are let go at random and read by
// touches (which take a decode over, or wait for it): the bytes held are counted right,
// and once everything is decoded the frame is the one a renderer that decodes as it
// draws gives.
TEST_F(DecodeAheadTest, ScrollingWhilePixelsGoAndTouchesReadThemEndsOnTheSameFrame) {
    constexpr int kPictures = 48;
    std::vector<std::string> paths;
    for (int i = 0; i < kPictures; ++i) {
        paths.push_back("res/grid/" + std::to_string(i) + ".png");
        writeSolid(paths.back(), 30, 30, colourOf(i));
        paths.back() = paths.back().substr(4);
    }
    const std::size_t held = Texture::fileBytesHeld();
    CairoRenderer& r = useAhead({120, 90});
    auto scene = Scene::create();
    auto strip = Node::create();
    scene->addChild(strip);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < kPictures; ++i) {
        auto s = Sprite::create(paths[i]);
        s->setPosition(20 + 32 * (i % 24), 20 + 40 * (i / 24));
        strip->addChild(s);
        sprites.push_back(s);
    }
    Director::instance().runWithScene(scene);
    for (int frame = 0; frame < 90; ++frame) {
        strip->setPosition(-8.0 * (frame % 45), 0);
        if (frame % 3 == 0) texture(paths[(frame * 7) % kPictures])->releasePixels();
        if (frame % 4 == 1) {
            EXPECT_EQ(texture(paths[(frame * 5) % kPictures])->alphaAt(3, 3), 255);
        }
        Director::instance().step();
    }
    PictureLoader::instance().waitIdle();
    std::size_t expected = held;
    for (const std::string& p : paths)
        if (texture(p)->holdsPixels()) expected += 30 * 4 * 30;
    EXPECT_EQ(Texture::fileBytesHeld(), expected);

    strip->setPosition(-100, 0);
    for (int i = 0; i < 3; ++i) {
        Director::instance().step();
        PictureLoader::instance().waitIdle();
    }
    EXPECT_EQ(r.picturesWaiting(), 0);
    CairoRenderer plain;
    drawFrame(plain, *scene, 120, 90);
    const int stride = cairo_image_surface_get_stride(plain.surface());
    ASSERT_EQ(stride, cairo_image_surface_get_stride(r.surface()));
    cairo_surface_flush(r.surface());
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(plain.surface()), cairo_image_surface_get_data(r.surface()),
                          static_cast<std::size_t>(stride) * 90),
              0);
    EXPECT_TRUE(warnings.empty());
}

// A location left while its pictures are being decoded: what was asked for is dropped,
// what finishes later goes with its texture, and nothing stays held or leaks.
TEST_F(DecodeAheadTest, PicturesLetGoWhileBeingDecodedLeaveNothingHeld) {
    const std::size_t held = Texture::fileBytesHeld();
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 40; ++i) {
        writeSolid("res/left/" + std::to_string(i) + ".png", 160, 120, colourOf(i));
        textures.push_back(TextureCache::instance().addImage("left/" + std::to_string(i) + ".png"));
    }
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(PictureLoader::instance().request(textures[i], PictureLoader::Need::Preload, i));
    PictureLoader::instance().cancelAll();
    textures.clear();
    TextureCache::instance().releaseUnused();
    PictureLoader::instance().waitIdle();
    EXPECT_EQ(PictureLoader::instance().pending(), 0u);
    EXPECT_EQ(Texture::fileBytesHeld(), held);
}

// Pictures let go once the workers run are handed back to the system on a worker, not on
// the thread that draws and enters locations; nothing is left held once they are idle.
TEST_F(DecodeAheadTest, PicturesLetGoAreHandedBackOnAWorker) {
    writeSolid("res/gone/a.png", 300, 200, kRed);
    std::shared_ptr<Texture> t = TextureCache::instance().addImage("gone/a.png");
    ASSERT_TRUE(PictureLoader::instance().request(t, PictureLoader::Need::Preload, 0));
    PictureLoader::instance().waitIdle();
    ASSERT_TRUE(t->holdsPixels());

    static const cairo_user_data_key_t kKey{};
    struct Seen {
        std::thread::id by;
        bool gone = false;
    } seen;
    ASSERT_EQ(cairo_surface_set_user_data(t->readySurface(), &kKey, &seen,
                                          [](void* data) {
                                              auto* s = static_cast<Seen*>(data);
                                              s->by = std::this_thread::get_id();
                                              s->gone = true;
                                          }),
              CAIRO_STATUS_SUCCESS);
    const std::size_t held = Texture::fileBytesHeld();
    t.reset();
    EXPECT_EQ(TextureCache::instance().releaseUnused(), 1u);
    EXPECT_LT(Texture::fileBytesHeld(), held);
    PictureLoader::instance().waitIdle();
    EXPECT_TRUE(seen.gone);
    EXPECT_NE(seen.by, std::this_thread::get_id());
}

// The fade into a scene stays dark until the pictures on screen are there, then clears;
// the transition ends on its own frame whatever the decoding does.
TEST_F(DecodeAheadTest, TheEntryFadeCoversThePicturesBeingDecoded) {
    writeSolid("res/pic/white.png", 40, 40, kWhite);
    CairoRenderer& r = useAhead({40, 40});
    Director::instance().runWithScene(Scene::create());
    Director::instance().step();
    auto next = Scene::create();
    auto sprite = Sprite::create("pic/white.png");
    sprite->setPosition(20, 20);
    next->addChild(sprite);
    Director::instance().replaceScene(next, 1.0, Color3{0, 0, 0});
    Director::instance().stepFrames(30);  // the switch: the new scene's first frame
    ASSERT_EQ(Director::instance().getRunningScene(), next.get());
    EXPECT_EQ(r.picturesWaiting(), 1);
    EXPECT_PIXEL(r.surface(), 20, 20, kBlack, 0);

    // However fast the workers are: while the picture is not there the fade covers the
    // scene; once it is, the fade clears steadily to the transition's own end.
    int last = 0;
    int frames = 30;
    bool shown = false;
    while (Director::instance().isInTransition()) {
        Director::instance().step();
        ++frames;
        const int grey = pixelAt(r.surface(), 20, 20).r;
        if (r.picturesWaiting() > 0) {
            EXPECT_FALSE(shown) << "frame " << frames;
            EXPECT_EQ(grey, 0) << "frame " << frames;
            continue;
        }
        shown = true;
        EXPECT_GE(grey, last) << "frame " << frames;
        last = grey;
    }
    EXPECT_EQ(frames, 60);
    PictureLoader::instance().waitIdle();
    Director::instance().step();
    EXPECT_PIXEL(r.surface(), 20, 20, kWhite, 0);
}

}  // namespace
}  // namespace engine
