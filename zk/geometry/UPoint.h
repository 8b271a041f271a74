#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/DrawNode.h"

namespace zk {

// Point helpers (`UPoint.quadAngle`, `bezier2Points`).
class UPoint {
public:
    // The direction from p to q in degrees, counter-clockwise from +x, in [0, 360).
    // (Nodes rotate clockwise: a node turned to face q takes -quadAngle.) 0 when the
    // points coincide.
    static double quadAngle(const engine::Vec2& q, const engine::Vec2& p);

    // The quadratic Bezier curve from start through control to end cut into n equal
    // steps of its parameter: n + 1 points, start first and end last. n < 1 counts as 1.
    static std::vector<engine::Vec2> bezier2Points(const engine::Vec2& start, const engine::Vec2& control,
                                                   const engine::Vec2& end, int n);

    // A quadratic Bezier line drawn as `segments` straight pieces of width `stroke`,
    // with round joins; the piece numbered `thickSegment` (1 = the start's, 0 = none)
    // is drawn `thickStroke` wide instead.
    struct BezierLine {
        engine::Vec2 startPos;
        engine::Vec2 endPos;
        engine::Vec2 controlPos;
        engine::Color4 color;
        double stroke = 1;
        int segments = 10;
        int thickSegment = 0;
        double thickStroke = 0;
        // Cleared and drawn into when given; else a new node is made.
        engine::DrawNodePtr drawNode;

        bool operator==(const BezierLine&) const = default;
    };
    static engine::DrawNodePtr drawBezierLineBySegment(const BezierLine& line);
    // Draws line into its drawNode unless drawn holds that very line, the one last drawn
    // there, and keeps it in drawn: a hose redrawn every frame is drawn only when it moved.
    static void redrawBezierLine(const BezierLine& line, BezierLine& drawn);
};

}  // namespace zk
