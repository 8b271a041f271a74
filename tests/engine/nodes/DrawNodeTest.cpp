#include "engine/nodes/DrawNode.h"

#include "engine/render/CairoRenderer.h"
#include "engine/render/RenderTest.h"

namespace engine {
namespace {

using DrawNodeTest = RenderTest;

TEST(DrawNodeCurves, CurvePointsRunFromStartToEndInTheAskedPieces) {
    const Vec2 a{0, 0}, c{10, 20}, b{20, 0};
    auto quad = DrawNode::quadBezierPoints(a, c, b, 10);
    ASSERT_EQ(quad.size(), 11u);
    EXPECT_EQ(quad.front(), a);
    EXPECT_EQ(quad.back(), b);
    EXPECT_NEAR(quad[5].x, 10, 1e-12);  // t = 0.5: a/4 + c/2 + b/4
    EXPECT_NEAR(quad[5].y, 10, 1e-12);

    auto cubic = DrawNode::cubicBezierPoints(a, {0, 30}, {30, 30}, {30, 0}, 15);
    ASSERT_EQ(cubic.size(), 16u);
    EXPECT_EQ(cubic.front(), a);
    EXPECT_EQ(cubic.back(), Vec2(30, 0));
    auto mid = DrawNode::cubicBezierPoints(a, {0, 30}, {30, 30}, {30, 0}, 2)[1];
    EXPECT_NEAR(mid.x, 15, 1e-12);
    EXPECT_NEAR(mid.y, 22.5, 1e-12);

    // Fewer than one piece is taken as one: a straight line.
    EXPECT_EQ(DrawNode::quadBezierPoints(a, c, b, 0).size(), 2u);
}

TEST_F(DrawNodeTest, ShapesDrawInNodeSpaceAndClearForgetsThem) {
    auto node = DrawNode::create();
    node->setPosition(10, 0);  // everything moves 10 right
    node->drawLine({0, 5}, {30, 5}, kWhite, 2);
    node->drawSegment({0, 20}, {20, 20}, 3, kRed);  // round ends reach 3 beyond the ends
    node->drawPolygon({{40, 0}, {60, 0}, {60, 20}, {40, 20}}, kBlue, 2, kWhite);
    node->drawPolygon({{0, 30}, {20, 30}, {20, 38}, {0, 38}}, Color4{0, 0, 0, 0}, 2, kRed);  // outline only
    node->drawDot({70, 30}, 4, kWhite);
    node->drawQuadBezier({0, 45}, {10, 45}, {20, 45}, 4, kBlue, 2);
    EXPECT_EQ(node->shapeCount(), 7u);  // the filled polygon is a fill and an outline

    CairoRenderer r;
    drawFrame(r, *node, 90, 50);
    struct Probe {
        double x, y;
        Color4 color;
    };
    const Probe probes[] = {
        {25, 5, kWhite},  {25, 7, kBlack},  {9, 5, kBlack},                    // line, square ends
        {20, 20, kRed},   {8, 20, kRed},    {31.5, 20, kRed}, {20, 24, kBlack},  // segment, round ends
        {60, 10, kBlue},  {50.5, 10, kWhite}, {48, 10, kBlack},                 // filled, outlined polygon
        {15, 34, kBlack}, {10.5, 34, kRed},                                    // outline only
        {80, 30, kWhite}, {80, 35, kBlack},                                    // dot
        {20, 45, kBlue},                                                       // curve
    };
    for (const Probe& p : probes) EXPECT_PIXEL(r.surface(), p.x, p.y, p.color, 2);

    node->clear();
    EXPECT_EQ(node->shapeCount(), 0u);
    node->drawLine({0, 45}, {5, 45}, kRed);
    drawFrame(r, *node, 90, 50);
    EXPECT_PIXEL(r.surface(), 25, 5, kBlack, 0);
    EXPECT_PIXEL(r.surface(), 60, 10, kBlack, 0);
}

}  // namespace
}  // namespace engine
