/*
 * Checks the geometry helpers with numbers that can be worked out by hand: points, rectangles and
 * polygons first, then nodes, touches on pictures, angles and curves. The node tests share a box
 * inside a holder that is moved and scaled by 2, so a helper that mixed up local and world
 * coordinates would give wrong results. Edges count as inside throughout, and rectangles with a
 * negative size are treated as the same area with a positive one.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/Texture.h"
#include "zk/core/ZkFixture.h"
#include "zk/geometry/ND.h"
#include "zk/geometry/PT.h"
#include "zk/geometry/TH.h"
#include "zk/geometry/UPoint.h"
#include "zk/screen/V.h"

namespace zk {
namespace {

using engine::Rect;
using engine::Vec2;
using GeometryTest = test::ZkFixture;

TEST_F(GeometryTest, PointsInRectanglesAndPolygons) {
    // An L-shaped floor: the notch (6..10, 4..10) is outside.
    const std::vector<Vec2> floor = {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {6, 10}, {0, 10}};
    struct Case {
        Vec2 p;
        bool inRect;     // of (0, 0, 10, 10) given with a negative size as (10, 10, -10, -10)
        bool inPolygon;  // of the floor
    };
    // Points on an edge or corner belong to the shape: (6, 7) and (8, 4) lie on the sides of the
    // notch and count as inside. (8, 8) is in the notch, so the rectangle holds it and the floor
    // does not.
    const std::vector<Case> cases = {
        {{5, 5}, true, true},     {{8, 8}, true, false},   {{8, 2}, true, true},    {{0, 0}, true, true},
        {{10, 10}, true, false},  {{6, 7}, true, true},    {{10, 2}, true, true},   {{-0.1, 5}, false, false},
        {{5, 10.5}, false, false}, {{3, 10}, true, true},  {{8, 4}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(PT::inRect(c.p, Rect{10, 10, -10, -10}), c.inRect);
        EXPECT_EQ(PT::inPolygon(c.p, floor), c.inPolygon);
    }
    // Fewer than three corners enclose nothing, so even a point on one of them is outside.
    EXPECT_FALSE(PT::inPolygon({0, 0}, {{0, 0}, {1, 1}}));
    EXPECT_DOUBLE_EQ(PT::distance({0, 0}, {3, 4}), 5);
}

TEST_F(GeometryTest, RectanglesMeetAndContain) {
    struct Case {
        Rect a, b;
        bool meet, aHoldsB;
    };
    // To contain is stricter than to meet: the rectangle from (5, 5) to (15, 15) overlaps the
    // first but sticks out of it. Equal rectangles contain each other.
    const std::vector<Case> cases = {
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true, true},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, true, false},   // touching edges meet
        {{0, 0, 10, 10}, {11, 0, 5, 5}, false, false},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, true, true},
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true, false},
        {{0, 0, 10, 10}, {8, 8, -4, -4}, true, true},   // negative size: (4, 4, 4, 4)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PT::rectIntersects(c.a, c.b), c.meet);
        EXPECT_EQ(PT::rectContains(c.a, c.b), c.aHoldsB);
    }
    // Scaling keeps the centre (5, 10): the size becomes 15 x 30, so the corner moves to 5 - 7.5 =
    // -2.5 and 10 - 15 = -5.
    EXPECT_EQ(PT::scaleRect({0, 0, 10, 20}, 1.5), (Rect{-2.5, -5, 15, 30}));
}

// A scene with a holder (moved and scaled by 2) and a 40 x 20 box inside it.
class NodeGeometryTest : public GeometryTest {
protected:
    void SetUp() override {
        GeometryTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        holder = engine::Node::create();
        holder->setPosition(100, 100);
        holder->setScale(2);
        scene->addChild(holder);
        box = engine::Node::create();
        box->setContentSize({40, 20});
        box->setAnchorPoint({0.5, 0.5});
        // This is in the holder's space; in the world the centre is at 100 + 2 * 10 = 120 on both
        // axes.
        box->setPosition(10, 10);
        holder->addChild(box);
    }
    // World box of `box`: centre (120, 120), 80 x 40 → (80, 100)-(160, 140).

    engine::ScenePtr scene;
    engine::NodePtr holder, box;
};

TEST_F(NodeGeometryTest, PointInNodeFollowsTheNodeAsItStands) {
    struct Case {
        Vec2 p;
        bool inside;
    };
    const std::vector<Case> cases = {{{120, 120}, true}, {{80, 100}, true}, {{160, 140}, true},
                                     {{79, 120}, false}, {{120, 141}, false}, {{0, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ND::isPointInNode(*box, c.p.x, c.p.y), c.inside);
        EXPECT_EQ(TH::isTouchInside(*box, c.p.x, c.p.y), c.inside);
    }
    // Turned a quarter: now 40 wide and 80 high about the same centre.
    box->setRotation(90);
    // The turned box spans x 100 to 140 and y 80 to 160. Both answers are the reverse of those
    // before the turn, when it spanned x 80 to 160 and y 100 to 140.
    EXPECT_TRUE(ND::isPointInNode(*box, 120, 155));
    EXPECT_FALSE(ND::isPointInNode(*box, 155, 120));
    // Scaled to nothing, or of no size: holds no point.
    box->setScale(0);
    EXPECT_FALSE(ND::isPointInNode(*box, 120, 120));
    // The holder was never given a content size, so it does not hold even its own position,
    // although its child has an area.
    EXPECT_FALSE(ND::isPointInNode(*holder, 100, 100));
}

TEST_F(NodeGeometryTest, BoxesScaledAboutTheirCentresCollide) {
    auto other = engine::Node::create();
    other->setContentSize({20, 20});
    other->setPosition(170, 110);  // world (170, 110)-(190, 130): 10 right of the box
    scene->addChild(other);
    struct Case {
        double factorA, factorB;
        bool hit;
    };
    // The box grows 40 per unit of factor in x (20 each side), the other 10 each side.
    const std::vector<Case> cases = {{1, 1, false}, {1.5, 1, true}, {1, 2, true}, {1.2, 1.5, true}, {0.5, 0.5, false}};
    // The box's right edge is at 120 + 40 * factorA and the other's left edge at 180 - 10 *
    // factorB. With 1 and 2 both are at 160, and touching counts as a hit; with 1.2 and 1.5 they
    // are at 168 and 165.
    for (const Case& c : cases) EXPECT_EQ(ND::detectCollision(*box, *other, c.factorA, c.factorB), c.hit);

    EXPECT_EQ(ND::getBoundingBox(*box), (Rect{80, 100, 80, 40}));
    // The factor shrinks the box about its centre (120, 120), to 40 x 20.
    EXPECT_EQ(ND::getBoundingBox(*box, false, 0.5), (Rect{100, 110, 40, 20}));
    auto child = engine::Node::create();
    child->setContentSize({10, 10});
    child->setPosition(40, 20);  // box space: its top right corner outwards
    box->addChild(child);
    // The child starts at the world point (160, 140) and is 20 x 20 there, so the joint box
    // reaches (180, 160). Hidden children are left out, as the next check shows.
    EXPECT_EQ(ND::getBoundingBox(*box, true), (Rect{80, 100, 100, 60}));
    child->setVisible(false);
    EXPECT_EQ(ND::getBoundingBox(*box, true), (Rect{80, 100, 80, 40}));
}

TEST_F(NodeGeometryTest, LimitRectMoveKeepsADraggedNodeInside) {
    struct Case {
        const char* name;
        Vec2 world;                   // where the box's centre is dragged to
        std::optional<Rect> bounds;   // world bounds, or the screen
        Vec2 expected;                // where its centre ends
    };
    // The box is 80 x 40 on screen; the screen 1280 x 720.
    const std::vector<Case> cases = {
        {"inside stays", {600, 300}, std::nullopt, {600, 300}},
        {"off the left", {-50, 300}, std::nullopt, {40, 300}},
        {"off the top right", {1300, 710}, std::nullopt, {1240, 700}},
        {"off the bottom", {600, 5}, std::nullopt, {600, 20}},
        {"inside a rectangle", {50, 50}, Rect{100, 100, 200, 100}, {140, 120}},
        {"wider than the rectangle: centred", {0, 150}, Rect{100, 100, 60, 100}, {130, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is in the holder's space, so the world point has to be converted first:
        // (600, 300) becomes (250, 100).
        box->setPosition(holder->convertToNodeSpace(c.world));
        ND::limitRectMove(*box, c.bounds);
        Vec2 centre = ND::getBoundingBox(*box).center();
        EXPECT_NEAR(centre.x, c.expected.x, 1e-9);
        EXPECT_NEAR(centre.y, c.expected.y, 1e-9);
    }
    // With its centre at 1000 the box ends at 1040, which the old width of 1280 would leave alone;
    // it moves only if the new size is used.
    V::setSize(800, 600);
    box->setPosition(holder->convertToNodeSpace({1000, 300}));
    ND::limitRectMove(*box);
    EXPECT_NEAR(ND::getBoundingBox(*box).maxX(), 800, 1e-9);
}

// A 4 x 2 picture: the left half opaque, the right half transparent.
engine::SpritePtr halfOpaqueSprite() {
    // A new cairo image surface starts fully transparent, so filling the two left columns is
    // enough to get both halves.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 2);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_rectangle(cr, 0, 0, 2, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    auto sprite = engine::Sprite::createWithTexture(engine::Texture::createWithSurface("half", surface));
    // Gives back the reference that the create call returned; cairo surfaces are reference
    // counted.
    cairo_surface_destroy(surface);
    return sprite;
}

TEST_F(NodeGeometryTest, TouchAlphaIsTrueOnTransparentPixels) {
    auto sprite = halfOpaqueSprite();
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(200, 200);
    sprite->setScale(10);  // world (200, 200)-(240, 220)
    scene->addChild(sprite);
    auto placeholder = engine::Sprite::create("no/such/picture.png");
    placeholder->setPosition(600, 400);
    scene->addChild(placeholder);
    struct Case {
        const char* name;
        engine::Node* node;
        Vec2 p;
        bool alpha;
    };
    // At scale 10 each pixel covers 10 world units, so x 205 falls in the first column and 235 in
    // the fourth. Points off the picture count as transparent, and so does a node that has no
    // picture. A placeholder for a missing picture counts as solid inside its area, so it can
    // still be touched.
    const std::vector<Case> cases = {
        {"opaque half", sprite.get(), {205, 210}, false},
        {"transparent half", sprite.get(), {235, 210}, true},
        {"outside the picture", sprite.get(), {250, 210}, true},
        {"placeholder inside", placeholder.get(), {600, 400}, false},
        {"placeholder outside", placeholder.get(), {700, 400}, true},
        {"a node without a picture", box.get(), {120, 120}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TH::isTouchAlpha(*c.node, c.p.x, c.p.y), c.alpha);
    }
    // The current picture counts: mirrored, the opaque half is on the right.
    sprite->setFlippedX(true);
    EXPECT_TRUE(TH::isTouchAlpha(*sprite, 205, 210));
    EXPECT_FALSE(TH::isTouchAlpha(*sprite, 235, 210));
}

TEST_F(GeometryTest, QuadAngleAndBezierPoints) {
    struct Case {
        Vec2 q;
        double degrees;
    };
    const std::vector<Case> cases = {{{10, 0}, 0}, {{0, 10}, 90}, {{-10, 0}, 180}, {{0, -10}, 270},
                                     {{5, 5}, 45}, {{5, -5}, 315}, {{0, 0}, 0}};
    // Shifting both points by (3, 3) shows that only the offset from the centre counts. Angles run
    // from 0 to below 360, so (5, -5) gives 315 and not -45, and a zero offset gives 0.
    for (const Case& c : cases) EXPECT_NEAR(UPoint::quadAngle(c.q + Vec2{3, 3}, {3, 3}), c.degrees, 1e-9);

    // Four segments give five points, both ends included. The middle one is at t = 0.5, where x is
    // 0.5 * 50 + 0.25 * 100 = 50.
    auto points = UPoint::bezier2Points({0, 0}, {50, 100}, {100, 0}, 4);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), (Vec2{0, 0}));
    EXPECT_EQ(points.back(), (Vec2{100, 0}));
    EXPECT_NEAR(points[2].x, 50, 1e-9);
    EXPECT_NEAR(points[2].y, 50, 1e-9);  // the top of the curve: half the control's height
    // Zero segments still give the two end points.
    EXPECT_EQ(UPoint::bezier2Points({0, 0}, {1, 1}, {2, 0}, 0).size(), 2u);
}

}  // namespace
}  // namespace zk
