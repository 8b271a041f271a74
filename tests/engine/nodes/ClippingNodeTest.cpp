#include "engine/nodes/ClippingNode.h"

#include "engine/Scene.h"
#include "engine/actions/ActionManager.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

using ClippingNodeTest = RenderTest;

// The stencil is a 40 x 10 picture of four 10-pixel columns with alpha 0, 64, 128
// and 255, at x 20..60, y 10..20; the content is white over the whole 80 x 30 frame.
TEST_F(ClippingNodeTest, AlphaThresholdAndInversionDecideWhichStencilPixelsShow) {
    const std::uint8_t alphas[4] = {0, 64, 128, 255};
    writePicture("res/clip/columns.png", 40, 10,
                 [&](int x, int) { return Color4{90, 90, 90, alphas[x / 10]}; });
    struct Case {
        double threshold;
        bool inverted;
        bool columns[4];  // content visible over each column
        bool outside;     // content visible outside the stencil's box
    };
    const Case cases[] = {
        {0.0, false, {false, true, true, true}, false},
        {0.25, false, {false, true, true, true}, false},   // 64 > 63.75
        {0.5, false, {false, false, true, true}, false},   // 128 > 127.5
        {0.6, false, {false, false, false, true}, false},
        {1.0, false, {true, true, true, true}, false},     // no alpha test: the whole box
        {0.0, true, {true, false, false, false}, true},
        {0.5, true, {true, true, false, false}, true},
        {1.0, true, {false, false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("threshold " + std::to_string(c.threshold) + (c.inverted ? " inverted" : ""));
        auto scene = Scene::create();
        auto stencil = Sprite::create("clip/columns.png");
        stencil->setPosition(40, 15);
        auto clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->addChild(LayerColor::create(kWhite, {80, 30}));
        scene->addChild(clip);
        CairoRenderer r;
        drawFrame(r, *scene, 80, 30);
        for (int col = 0; col < 4; ++col)
            EXPECT_PIXEL(r.surface(), 25 + 10 * col, 15, c.columns[col] ? kWhite : kBlack, 0);
        EXPECT_PIXEL(r.surface(), 10, 15, c.outside ? kWhite : kBlack, 0);
        EXPECT_PIXEL(r.surface(), 40, 25, c.outside ? kWhite : kBlack, 0);
    }
}

// The stencil is a sprite with a child sprite: both count; and it is moved and scaled
// on its own, apart from the content.
TEST_F(ClippingNodeTest, CompositeStencilWithItsOwnTransform) {
    writeSolid("res/clip/dot.png", 4, 4, kWhite);
    auto scene = Scene::create();
    auto stencil = Sprite::create("clip/dot.png");  // 4 x 4, centred on its position
    stencil->setPosition(10, 10);
    stencil->setScale(2);  // covers 6..14
    auto second = Sprite::create("clip/dot.png");
    second->setPosition(12, 2);  // in the stencil's space: 10..14 x 0..4, on screen 26..34 x 6..14
    stencil->addChild(second);
    auto clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0);
    clip->addChild(LayerColor::create(kWhite, {40, 20}));
    scene->addChild(clip);
    CairoRenderer r;
    drawFrame(r, *scene, 40, 20);
    EXPECT_PIXEL(r.surface(), 7, 7, kWhite, 0);
    EXPECT_PIXEL(r.surface(), 13, 13, kWhite, 0);
    EXPECT_PIXEL(r.surface(), 27, 7, kWhite, 0);
    EXPECT_PIXEL(r.surface(), 33, 13, kWhite, 0);
    EXPECT_PIXEL(r.surface(), 20, 10, kBlack, 0);
    EXPECT_PIXEL(r.surface(), 5, 10, kBlack, 0);
    EXPECT_PIXEL(r.surface(), 35, 10, kBlack, 0);

    // Without a stencil nothing is clipped.
    clip->setStencil(nullptr);
    drawFrame(r, *scene, 40, 20);
    EXPECT_PIXEL(r.surface(), 20, 10, kWhite, 0);
}

TEST_F(ClippingNodeTest, NestedClipsShowOnlyWhereAllWindowsOverlap) {
    auto scene = Scene::create();
    auto outer = ClippingNode::createWithRect(Rect(0, 0, 20, 20));
    auto middle = ClippingNode::createWithRect(Rect(10, 0, 20, 20));
    auto inner = ClippingNode::createWithRect(Rect(0, 5, 40, 10));
    inner->addChild(LayerColor::create(kWhite, {40, 20}));
    middle->addChild(inner);
    outer->addChild(middle);
    // A sibling drawn after the clips is not clipped.
    auto after = LayerColor::create(Color4{0, 0, 255, 255}, {5, 5});
    after->setPosition(35, 0);
    scene->addChild(outer);
    scene->addChild(after);
    CairoRenderer r;
    drawFrame(r, *scene, 40, 20);
    EXPECT_PIXEL(r.surface(), 15, 10, kWhite, 0);
    EXPECT_PIXEL(r.surface(), 5, 10, kBlack, 0);   // outside the middle window
    EXPECT_PIXEL(r.surface(), 25, 10, kBlack, 0);  // outside the outer window
    EXPECT_PIXEL(r.surface(), 15, 17, kBlack, 0);  // outside the inner window
    EXPECT_PIXEL(r.surface(), 37, 2, (Color4{0, 0, 255, 255}), 0);
}

TEST_F(ClippingNodeTest, TouchesReachChildrenOnlyInsideTheStencilBoxAndNeverTheClip) {
    auto scene = Scene::create();
    auto clip = ClippingNode::createWithRect(Rect(0, 0, 50, 50));
    clip->setPosition(100, 100);
    clip->setContentSize({300, 300});
    clip->setTouchEnabled(true);
    auto child = LayerColor::create(kWhite, {200, 200});
    child->setTouchEnabled(true);
    clip->addChild(child);
    scene->addChild(clip);
    Director::instance().runWithScene(scene);

    TouchDispatcher& touches = Director::instance().touchDispatcher();
    struct Probe {
        Vec2 p;
        bool childOffered;
    };
    const Probe probes[] = {{{110, 110}, true}, {{150, 150}, true}, {{160, 110}, false}, {{250, 250}, false}};
    for (const Probe& probe : probes) {
        std::vector<Node*> offered = touches.candidatesAt(scene.get(), probe.p);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), child.get()), probe.childOffered ? 1 : 0)
            << probe.p.x << "," << probe.p.y;
        EXPECT_EQ(std::count(offered.begin(), offered.end(), clip.get()), 0);
    }
    EXPECT_FALSE(clip->hitTest({110, 110}));

    // An inverted clip shows its children outside the stencil: they stay reachable.
    clip->setInverted(true);
    EXPECT_TRUE(clip->allowsChildTouchAt({250, 250}));
}

TEST_F(ClippingNodeTest, StencilRunsTheLifecycleAndItsActionsWithTheClip) {
    auto scene = Scene::create();
    auto stencil = Sprite::create("clip/none.png");
    auto clip = ClippingNode::create(stencil);
    scene->addChild(clip);
    EXPECT_FALSE(stencil->isRunning());
    Director::instance().runWithScene(scene);
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_TRUE(stencil->hasEnterTransitionFinished());

    // A replacement stencil joins a running clip fully entered; the old one leaves.
    auto next = Sprite::create("clip/none.png");
    clip->setStencil(next);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(next->hasEnterTransitionFinished());

    // A node that already has a parent is refused as a stencil.
    auto child = Sprite::create("clip/none.png");
    scene->addChild(child);
    clip->setStencil(child);
    EXPECT_EQ(clip->getStencil(), next);

    clip->removeFromParent();
    EXPECT_FALSE(next->isRunning());
    EXPECT_TRUE(next->isCleanedUp());
}

}  // namespace
}  // namespace engine
