#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// A 40 x 20 red picture that 10 x 10 stamps are drawn into, one pass each.
class BlendFuncTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeSolid("stamp.png", 10, 10, kWhite);
        writeSolid("half.png", 10, 10, Color4{255, 255, 255, 128});
        canvas = RenderTexture::create({40, 20});
        ASSERT_NE(canvas, nullptr);
        canvas->clear(kRed);
    }
    // A stamp with its lower-left corner at (x, y) of the picture.
    static SpritePtr stamp(const std::string& picture, double x, double y, BlendFunc blend) {
        auto s = Sprite::create(picture);
        s->setAnchorPoint({0, 0});
        s->setPosition(x, y);
        s->setBlendFunc(blend);
        return s;
    }
    std::unique_ptr<RenderTexture> canvas;
};

TEST_F(BlendFuncTest, ErasingClearsUnderTheOpaquePartAndNormalPaintsOver) {
    struct Case {
        const char* what;
        const char* picture;
        BlendFunc blend;
        Color3 tint;
        Color4 inside;
    };
    const Case cases[] = {
        {"normal", "stamp.png", BlendFunc::normal(), Color3{255, 255, 255}, kWhite},
        {"erasing", "stamp.png", BlendFunc::erase(), Color3{255, 255, 255}, kClear},
        // A tint changes nothing of what an erasing stamp takes away.
        {"erasing, tinted", "stamp.png", BlendFunc::erase(), Color3{0, 0, 255}, kClear},
        // Half alpha takes half the alpha away and keeps the colour.
        {"erasing, half transparent", "half.png", BlendFunc::erase(), Color3{255, 255, 255}, Color4{255, 0, 0, 127}},
        // Any other pair draws as the normal one.
        {"other factors", "stamp.png", BlendFunc{BlendFunc::Factor::SrcAlpha, BlendFunc::Factor::OneMinusSrcAlpha},
         Color3{255, 255, 255}, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas->clear(kRed);
        auto s = stamp(c.picture, 5, 5, c.blend);
        s->setColor(c.tint);
        canvas->drawNodes({s.get()}, {0, 0});
        EXPECT_PIXEL(canvas->surface(), 10, 10, c.inside, 1);
        EXPECT_PIXEL(canvas->surface(), 2, 2, kRed, 0);
        EXPECT_PIXEL(canvas->surface(), 30, 10, kRed, 0);
    }
}

TEST_F(BlendFuncTest, ManyStampsInOnePassAndTheBlendIsNotHandedToChildren) {
    auto a = stamp("stamp.png", 0, 0, BlendFunc::erase());
    auto b = stamp("stamp.png", 25, 5, BlendFunc::erase());
    // A child of an erasing stamp paints normally.
    auto child = stamp("stamp.png", 0, 10, BlendFunc::normal());
    child->setColor({0, 255, 0});
    a->addChild(child);
    canvas->drawNodes({a.get(), b.get()}, {0, 0});
    EXPECT_PIXEL(canvas->surface(), 5, 5, kClear, 0);
    EXPECT_PIXEL(canvas->surface(), 30, 10, kClear, 0);
    EXPECT_PIXEL(canvas->surface(), 5, 15, kGreen, 0);
    EXPECT_PIXEL(canvas->surface(), 17, 10, kRed, 0);
    EXPECT_EQ(a->getBlendFunc(), BlendFunc::erase());
    EXPECT_EQ(Sprite::create()->getBlendFunc(), BlendFunc::normal());
}

TEST_F(BlendFuncTest, AnErasedTextureShowsWhatLiesBehindIt) {
    auto a = stamp("stamp.png", 5, 5, BlendFunc::erase());
    canvas->drawNodes({a.get()}, {0, 0});
    // The picture shown over blue: blue where it was erased, red elsewhere.
    auto shown = Sprite::createWithTexture(canvas->texture());
    shown->setAnchorPoint({0, 0});
    CairoRenderer r;
    drawFrame(r, *shown, 40, 20, kBlue);
    EXPECT_PIXEL(r.surface(), 10, 10, kBlue, 0);
    EXPECT_PIXEL(r.surface(), 30, 10, kRed, 0);
}

}  // namespace
}  // namespace engine
