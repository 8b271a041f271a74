#include "engine/nodes/MeshSprite.h"

#include <memory>

#include "engine/Scene.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"

namespace {

using namespace engine;

class MeshSpriteTest : public RenderTest {
protected:
    // A 40 x 60 picture, red on its left half and green on its right, bent as a 3 x 4
    // mesh with its lower left corner at (10, 10) of an 80 x 80 frame.
    MeshSpritePtr mesh() {
        writePicture("res/mesh/bottle.png", 40, 60, [](int x, int) { return x < 20 ? kRed : kGreen; });
        auto m = MeshSprite::create("mesh/bottle.png", 3, 4);
        m->setAnchorPoint({0, 0});
        m->setPosition(10, 10);
        scene = Scene::create();
        scene->addChild(m);
        return m;
    }
    cairo_surface_t* draw() {
        r = std::make_unique<CairoRenderer>();
        drawFrame(*r, *scene, 80, 80);
        return r->surface();
    }
    ScenePtr scene;
    std::unique_ptr<CairoRenderer> r;
};

TEST_F(MeshSpriteTest, VerticesAreNumberedRowByRowFromTheTopAndMoveFromTheirRestPlace) {
    auto m = mesh();
    ASSERT_EQ(m->vertexCount(), 12);
    EXPECT_EQ(m->restPoint(1), (Vec2{0, 60}));
    EXPECT_EQ(m->restPoint(3), (Vec2{40, 60}));
    EXPECT_EQ(m->restPoint(4), (Vec2{0, 40}));
    EXPECT_EQ(m->restPoint(12), (Vec2{40, 0}));
    m->setOffset(7, {5, 0});
    EXPECT_EQ(m->vertex(7), (Vec2{5, 20}));
    m->setOffset(13, {5, 0});
    EXPECT_EQ(m->vertex(13), (Vec2{0, 0}));
    EXPECT_FALSE(m->isAtRest());
}

TEST_F(MeshSpriteTest, MovingTheSideVerticesInSqueezesThePictureBetweenThem) {
    auto m = mesh();
    cairo_surface_t* plain = draw();
    EXPECT_PIXEL(plain, 11.5, 40.5, kRed, 0);
    EXPECT_PIXEL(plain, 48.5, 40.5, kGreen, 0);
    // The left side of rows 2 and 3 (y 40 and 20) and the right side of the same rows in by 8.
    for (int n : {4, 7}) m->setOffset(n, {8, 0});
    for (int n : {6, 9}) m->setOffset(n, {-8, 0});
    cairo_surface_t* bent = draw();
    // Between those rows the edges lie 8 in: the frame shows through outside them.
    EXPECT_PIXEL(bent, 12.5, 40.5, kBlack, 8);
    EXPECT_PIXEL(bent, 47.5, 40.5, kBlack, 8);
    EXPECT_PIXEL(bent, 20.5, 40.5, kRed, 8);
    EXPECT_PIXEL(bent, 39.5, 40.5, kGreen, 8);
    // The top and bottom rows stay where they were; the middle column did not move.
    EXPECT_PIXEL(bent, 12.5, 68.5, kRed, 40);
    EXPECT_PIXEL(bent, 12.5, 11.5, kRed, 40);
    EXPECT_PIXEL(bent, 28.5, 40.5, kRed, 8);
    EXPECT_PIXEL(bent, 31.5, 40.5, kGreen, 8);
}

}  // namespace
