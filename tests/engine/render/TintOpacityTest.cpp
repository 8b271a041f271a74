/*
 * Draws one node at a time over opaque black and compares a pixel with a colour worked out by
 * hand. Because the background is opaque, the result's alpha is 255 throughout, and transparency
 * shows only as darker channels.
 */
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"

namespace engine {
namespace {

using TintOpacityTest = RenderTest;

// Tint multiplies the colour channels (white leaves them exactly), opacity scales the
// alpha; both work on premultiplied pixels, so half-transparent pixels stay right.
TEST_F(TintOpacityTest, SpriteTintAndOpacityOverBlack) {
    struct Case {
        Color4 picture;  // straight colour of every pixel
        Color3 tint;
        int opacity;
        Color4 expected;
        int tolerance;
    };
    // Tint 128 turns 200 into 200 * 128 / 255, about 100. White with alpha 128 at opacity 128 gets
    // alpha 64 and so reads 64 over black. In the last row 90, 180 and 30 are scaled by 77 / 255
    // to 27, 54 and 9.
    const Case cases[] = {
        {{200, 100, 50, 255}, {255, 255, 255}, 255, {200, 100, 50, 255}, 0},
        {{200, 100, 50, 255}, {128, 255, 0}, 255, {100, 100, 0, 255}, 1},
        {{200, 100, 50, 255}, {255, 255, 255}, 128, {100, 50, 25, 255}, 1},
        {{200, 100, 50, 255}, {0, 0, 0}, 255, {0, 0, 0, 255}, 0},
        {{255, 255, 255, 128}, {255, 0, 0}, 255, {128, 0, 0, 255}, 1},
        {{255, 255, 255, 128}, {255, 255, 255}, 128, {64, 64, 64, 255}, 1},
        {{90, 180, 30, 77}, {255, 255, 255}, 255, {27, 54, 9, 255}, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n));
        // Each case has its own file name, so a picture kept under an earlier path can't stand in
        // for this one. The trace above uses n before it is raised, so both carry the same number.
        const std::string name = "pic/c" + std::to_string(n++) + ".png";
        writeSolid("res/" + name, 8, 8, c.picture);
        auto sprite = Sprite::create(name);
        sprite->setAnchorPoint({0, 0});
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        CairoRenderer r;
        drawFrame(r, *sprite, 8, 8);
        EXPECT_PIXEL(r.surface(), 4, 4, c.expected, c.tolerance);
    }
}

TEST_F(TintOpacityTest, ColourRectangleTakesItsOpacityAndACascadedTint) {
    auto parent = Node::create();
    auto layer = LayerColor::create({255, 0, 0, 128}, {10, 10});
    parent->addChild(layer);
    CairoRenderer r;
    drawFrame(r, *parent, 10, 10);
    EXPECT_PIXEL(r.surface(), 5, 5, (Color4{128, 0, 0, 255}), 1);

    parent->setColor({128, 128, 128});
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    drawFrame(r, *parent, 10, 10);
    // The tint brings red to 128, and the two opacities of 128 multiply to about 64, so 128 * 64 /
    // 255 gives 32. The renderer is reused, so this also needs the new frame to start from the
    // background again.
    EXPECT_PIXEL(r.surface(), 5, 5, (Color4{32, 0, 0, 255}), 1);
}

TEST_F(TintOpacityTest, TintedPlaceholderKeepsItsBoxShapeAndMultipliesItsColour) {
    // No file is written under this name, which is what brings up the placeholder. Its colour is
    // looked up by path, so the string must match the one used for the expected colour below.
    auto sprite = Sprite::create("pic/none.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setColor({255, 0, 0});
    CairoRenderer r;
    drawFrame(r, *sprite, 100, 100);
    const Color3 c = Texture::placeholderColorFor("pic/none.png");
    EXPECT_PIXEL(r.surface(), 50, 94, (Color4{c.r, 0, 0, 255}), 0);
}

}  // namespace
}  // namespace engine
