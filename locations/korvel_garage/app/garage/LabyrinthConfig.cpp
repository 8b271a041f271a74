/*
 * Holds a fixed table of circle and box physics shapes, each paired with its position, built on
 * the first call and shared by every later one.
 */
#include "locations/korvel_garage/app/garage/LabyrinthConfig.h"

namespace korvel_garage {
namespace {

using engine::PhysicsShape;

LabyrinthConfig::Row circle(double x, double y, double r) { return {{x, y}, PhysicsShape::circle(r)}; }
LabyrinthConfig::Row rect(double x, double y, double w, double h) { return {{x, y}, PhysicsShape::box(w, h)}; }

}  // namespace

const std::array<LabyrinthConfig::Row, LabyrinthConfig::kRows>& LabyrinthConfig::rows() {
    // Neighbouring rows overlap to form longer outlines: with x and y as centres, rect(370, 199,
    // 200, 33) spans x 270 to 470, and circle(471, 199, 17) rounds its right end. Thirty rows are
    // listed; more than kRows would not compile, so the count changes together with the list.
    static const std::array<Row, kRows> table{
        circle(255, 164, 16),       rect(255, 215, 30, 90),     rect(370, 199, 200, 33),  circle(471, 199, 17),
        rect(400, 260, 260, 20),    rect(541.5, 222.5, 35, 35), circle(541.5, 199, 18),   rect(584, 231, 49, 32),
        circle(615, 232.5, 18),     rect(703, 260, 165, 20),    circle(795, 232.5, 18),   rect(820, 225, 40, 20),
        circle(255, 99, 16),        rect(360.5, 100, 35, 40),   circle(360.5, 130, 19),   circle(431, 131, 17),
        rect(450, 131, 40, 33),     circle(470, 131, 17),       rect(540, 100, 35, 40),   circle(540, 130, 19),
        circle(613, 164, 19),       rect(613, 145, 35, 20),     circle(613, 134, 19),     rect(664, 132, 105, 33),
        circle(720, 134, 19),       rect(720, 170, 35, 45),     circle(721, 197, 19),     rect(790, 165, 100, 33),
        rect(821, 115, 20, 70),     rect(550, 70, 580, 20),
    };
    return table;
}

}  // namespace korvel_garage
