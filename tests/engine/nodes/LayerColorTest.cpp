/*
 * Checks the defaults of a colour layer created without a size, then its touch handling and its
 * drawn colour in a scene.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/Scene.h"
#include "engine/render/RenderTest.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

using LayerColorTest = RenderTest;

TEST_F(LayerColorTest, CoversTheWindowFromItsCornerAndTakesNoTouches) {
    // Set before the layer is created, because the layer takes its size from the window.
    Director::instance().setWinSize({320, 200});
    auto layer = LayerColor::create({10, 20, 30, 40});
    EXPECT_EQ(layer->getContentSize(), Size(320, 200));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(layer->getColor(), (Color3{10, 20, 30}));
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_EQ(layer->typeName(), "LayerColor");

    auto scene = Scene::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    EXPECT_TRUE(Director::instance().touchDispatcher().candidatesAt(scene.get(), {160, 100}).empty());

    // Drawn, it fades like any node: its colour's alpha is its opacity.
    CairoRenderer r;
    drawFrame(r, *scene, 320, 200);
    // Opacity 40 over black scales each channel by 40/255: 10, 20, 30 become about 1.6, 3.1, 4.7.
    EXPECT_PIXEL(r.surface(), 160, 100, (Color4{2, 3, 5, 255}), 1);
}

}  // namespace
}  // namespace engine
