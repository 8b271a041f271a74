#include "engine/render/CairoRenderer.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTest.h"

namespace engine {
namespace {

constexpr Color4 kYellow{255, 255, 0, 255};

class CairoRendererTest : public RenderTest {
protected:
    // Puts a CairoRenderer into the director and returns it.
    CairoRenderer& useCairo(const Size& win) {
        Director::instance().setWinSize(win);
        auto r = std::make_unique<CairoRenderer>();
        CairoRenderer& ref = *r;
        Director::instance().setRenderer(std::move(r));
        return ref;
    }
};

// A small tree drawn through the director and saved as a PNG: a colour rectangle, a
// rotated and scaled sprite, a clipped picture and a draw-node segment, each checked
// at pixels that only a correct transform puts where they are.
TEST_F(CairoRendererTest, TreeDrawnThroughTheDirectorLandsInThePng) {
    // 20 x 10: left half red, right half green.
    writePicture("res/pic/halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    CairoRenderer& renderer = useCairo({200, 120});

    auto scene = Scene::create();
    scene->addChild(LayerColor::create(kBlue, {50, 40}));

    // Scaled twice (40 x 20) then turned a quarter clockwise about its centre: the
    // right (green) half now points down, the red half up; it spans x 90..110, y 40..80.
    auto sprite = Sprite::create("pic/halves.png");
    sprite->setPosition(100, 60);
    sprite->setScale(2);
    sprite->setRotation(90);
    scene->addChild(sprite);

    // A white square clipped to a 10 x 10 window at the clipping node's origin.
    auto clip = ClippingNode::createWithRect(Rect(0, 0, 10, 10));
    clip->setPosition(150, 20);
    clip->addChild(LayerColor::create(kWhite, {30, 30}));
    scene->addChild(clip);

    auto lines = DrawNode::create();
    lines->drawSegment({10, 100}, {60, 100}, 2, kYellow);
    scene->addChild(lines);

    Director::instance().runWithScene(scene);
    Director::instance().step();
    ASSERT_TRUE(renderer.savePng("frame.png"));

    cairo_surface_t* png = cairo_image_surface_create_from_png((writable / "frame.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 200);
    EXPECT_EQ(cairo_image_surface_get_height(png), 120);
    struct Probe {
        double x, y;
        Color4 color;
    };
    const Probe probes[] = {
        {5, 5, kBlue},     {49.5, 39.5, kBlue}, {51, 20, kBlack}, {25, 41, kBlack},  // colour rectangle
        {100, 72, kRed},   {95, 78, kRed},      {100, 48, kGreen}, {105, 42, kGreen},  // sprite halves
        {88, 60, kBlack},  {112, 60, kBlack},   {100, 82, kBlack}, {100, 38, kBlack},  // sprite edges
        {151, 21, kWhite}, {159, 29, kWhite},   {162, 25, kBlack}, {155, 32, kBlack},  // clip window
        {30, 100, kYellow}, {10.5, 100, kYellow}, {30, 104, kBlack}, {64, 100, kBlack},  // segment
    };
    for (const Probe& p : probes) EXPECT_PIXEL(png, p.x, p.y, p.color, 2);
    cairo_surface_destroy(png);
}

TEST_F(CairoRendererTest, FadeOverlayCoversTheSceneHalfwayAndFully) {
    CairoRenderer& renderer = useCairo({40, 30});
    auto first = Scene::create();
    first->addChild(LayerColor::create(kWhite, {40, 30}));
    Director::instance().runWithScene(first);
    Director::instance().step();
    EXPECT_PIXEL(renderer.surface(), 20, 15, kWhite, 0);

    Director::instance().replaceScene(Scene::create(), 1.0, Color3{255, 0, 0});
    Director::instance().stepFrames(15);  // a quarter of the fade: half covered
    EXPECT_PIXEL(renderer.surface(), 20, 15, (Color4{255, 128, 128, 255}), 3);
    Director::instance().stepFrames(14);
    Director::instance().step();  // the switch point: fully red
    EXPECT_PIXEL(renderer.surface(), 20, 15, kRed, 1);
}

// Counts its own draws.
class CountingNode : public Node {
public:
    void draw(Renderer&, const AffineTransform&, const VisitState&) override { ++draws; }
    int draws = 0;
};

TEST_F(CairoRendererTest, NullRendererMakesNoPixelsAndTheTreeIsNotVisited) {
    NullRenderer null;
    EXPECT_FALSE(null.drawsPixels());
    auto scene = Scene::create();
    auto counter = std::make_shared<CountingNode>();
    scene->addChild(counter);
    Director::instance().runWithScene(scene);
    Director::instance().stepFrames(3);
    EXPECT_EQ(counter->draws, 0);

    useCairo({10, 10});
    Director::instance().stepFrames(3);
    EXPECT_EQ(counter->draws, 3);
}

TEST_F(CairoRendererTest, SameTreeGivesTheSamePixelsInEveryRenderer) {
    writePicture("res/pic/halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    auto scene = Scene::create();
    auto sprite = Sprite::create("pic/halves.png");
    sprite->setPosition(33.3, 21.7);
    sprite->setRotation(17);
    sprite->setColor({200, 100, 255});
    scene->addChild(sprite);
    scene->addChild(Sprite::create("pic/missing.png"));

    CairoRenderer a, b;
    for (CairoRenderer* r : {&a, &b}) {
        drawFrame(*r, *scene, 80, 60);
    }
    const int bytes = cairo_image_surface_get_stride(a.surface()) * 60;
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(a.surface()), cairo_image_surface_get_data(b.surface()), bytes),
              0);
}

TEST_F(CairoRendererTest, UnbalancedClipCallsAreLoggedAndDoNotBreakTheFrame) {
    CairoRenderer r;
    r.beginFrame({10, 10}, kBlack);
    r.endClip();
    r.beginClipContent();
    r.beginClip(0, false);
    r.fillRect(Rect(0, 0, 10, 10), kWhite, AffineTransform::identity(), VisitState{});  // the stencil
    r.endFrame();  // closes the open clip, which has no content
    EXPECT_GE(warnings.size(), 3u);
    EXPECT_PIXEL(r.surface(), 5, 5, kBlack, 0);
    r.beginFrame({10, 10}, kBlack);
    r.fillRect(Rect(0, 0, 10, 10), kWhite, AffineTransform::identity(), VisitState{});
    r.endFrame();
    EXPECT_PIXEL(r.surface(), 5, 5, kWhite, 0);
}

}  // namespace
}  // namespace engine
