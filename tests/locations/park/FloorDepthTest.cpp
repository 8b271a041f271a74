#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/tool/DrawOrder.h"
#include "locations/korvel_mermaidpark/app/park/node/S_dustbin.h"
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"

namespace {

using parktest::ParkTest;

class ParkFloorDepthTest : public ParkTest {
protected:
    // Lets the thing go by a finger where it lies, and lets it land.
    void letGo(common::DynamicNode& thing) {
        const engine::Vec2 p = h.centreOf(thing);
        h.down(p);
        h.up(p);
        h.wait(1.5);
    }
    // Where the thing's box and the piece's box meet, or nothing.
    static std::optional<engine::Rect> overlap(const engine::Node& thing, const engine::Node& piece) {
        const engine::Rect a = thing.getWorldBoundingBox(), b = piece.getWorldBoundingBox();
        const double x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
        const double y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
        if (x0 >= x1 || y0 >= y1) return std::nullopt;
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
};

// What a piece lets go onto the floor in front of it lies there: it is drawn in front of
// the piece, and a finger on it where it covers the piece takes it, not the piece.
TEST_F(ParkFloorDepthTest, WhatAPieceLetsGoInFrontOfItIsDrawnAndTouchedInFront) {
    enter();
    struct Case {
        const char* piece;
        engine::Vec2 ref;   // where the thing is let go, in the piece's units
        engine::Size size;  // the thing's size (a wide one the bin refuses)
    } cases[] = {
        {"S_radio", {40, 60}, {50, 50}},
        {"S_dustbin", {30, 60}, {200, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        auto* piece = dynamic_cast<common::StaticNode*>(h.object(c.piece));
        ASSERT_NE(piece, nullptr);
        pieceAtScreenX(*piece, 640);
        EXPECT_EQ(piece->getLocalZOrder(), -10 * piece->getPositionY());
        common::DynamicNode* thing = dropAt(*piece, c.ref, c.size, "D_flower");
        auto keep = thing->shared_from_this();
        letGo(*thing);
        ASSERT_EQ(thing->getParent(), piece->getParent());
        EXPECT_LT(thing->getWorldBoundingBox().minY(), piece->getWorldBoundingBox().minY());
        EXPECT_GT(thing->getLocalZOrder(), piece->getLocalZOrder());
        // Wherever the thing covers the piece, a finger meets the thing first.
        const std::optional<engine::Rect> both = overlap(*thing, *piece);
        ASSERT_TRUE(both);
        std::optional<engine::Vec2> free;
        for (double fy : {0.2, 0.5, 0.8})
            for (double fx : {0.2, 0.5, 0.8}) {
                const engine::Vec2 q{both->minX() + fx * both->size.width, both->minY() + fy * both->size.height};
                int thingAt = -1, pieceAt = -1, i = 0, first = -1;
                for (engine::Node* n : common::DrawOrder::reachableAt(h.root(), q)) {
                    auto* o = dynamic_cast<common::SceneObject*>(n);
                    if (!o || !o->hitTest(q)) continue;
                    if (first < 0 && !o->_ignoreTouch) first = i;
                    if (o == thing) thingAt = i;
                    if (o == piece) pieceAt = i;
                    ++i;
                }
                ASSERT_GE(thingAt, 0);
                ASSERT_GE(pieceAt, 0);
                EXPECT_LT(thingAt, pieceAt);
                if (!free && thingAt == first) free = q;
            }
        ASSERT_TRUE(free);
        const engine::Vec2 p = *free;
        h.down(p);
        EXPECT_EQ(h.root()->carried(1), thing);
        h.up(p + engine::Vec2{0, -300});
        h.wait(1.5);
    }
}

// Pieces the layout gives a depth keep it; the others stand in the floor order by
// their bottom, on this visit and the next.
TEST_F(ParkFloorDepthTest, PiecesWithoutADepthStandInTheFloorOrder) {
    enter();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(h.object("S_pond")->getLocalZOrder(), -3500);
        EXPECT_EQ(h.object("S_grass1")->getLocalZOrder(), 0);
        EXPECT_EQ(h.object("S_dustbin")->getLocalZOrder(), -1280);
        EXPECT_EQ(h.object("S_drawBorad")->getLocalZOrder(), -700);
        comeBack();
    }
}

}  // namespace
