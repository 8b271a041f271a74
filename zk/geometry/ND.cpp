/*
 * Works out node boxes, hits and limits in world space, leaving rectangle scaling and normalising
 * to PT. Only limitRectMove changes a node.
 */
#include "zk/geometry/ND.h"

#include "zk/geometry/PT.h"
#include "zk/screen/V.h"

namespace zk {
namespace {

// The shift along one axis that brings [lo, hi] inside [min, max].
double shiftInto(double lo, double hi, double min, double max) {
    // Too large to fit, so the centres are aligned: [0, 120] in [0, 100] gives 50 - 60 = -10,
    // which leaves 10 sticking out at each end.
    if (hi - lo > max - min) return (min + max) / 2 - (lo + hi) / 2;
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0;
}

}  // namespace

bool ND::isPointInNode(const engine::Node& node, double x, double y) {
    const engine::AffineTransform toWorld = node.getNodeToWorldTransform();
    // A zero determinant means the transform is flattened and has no inverse, so this must come
    // before inverse().
    if (toWorld.determinant() == 0) return false;
    const engine::Vec2 p = toWorld.inverse().apply(engine::Vec2{x, y});
    const engine::Size& size = node.getContentSize();
    // Without this, the inclusive tests below would accept the origin of an empty box.
    if (size.width <= 0 || size.height <= 0) return false;
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

engine::Rect ND::getBoundingBox(const engine::Node& node, bool isCascade, double factor) {
    const engine::Rect box = isCascade ? node.getCascadeBoundingBox() : node.getWorldBoundingBox();
    return factor == 1 ? box : PT::scaleRect(box, factor);
}

bool ND::detectCollision(const engine::Node& a, const engine::Node& b, double factorA, double factorB) {
    return getBoundingBox(a, false, factorA).intersectsRect(getBoundingBox(b, false, factorB));
}

void ND::limitRectMove(engine::Node& node, const std::optional<engine::Rect>& bounds) {
    const engine::Rect area = PT::normalized(bounds.value_or(engine::Rect{0, 0, V::w(), V::h()}));
    const engine::Rect box = node.getWorldBoundingBox();
    const double dx = shiftInto(box.minX(), box.maxX(), area.minX(), area.maxX());
    const double dy = shiftInto(box.minY(), box.maxY(), area.minY(), area.maxY());
    if (dx == 0 && dy == 0) return;
    const engine::Node* parent = node.getParent();
    // The shift is in world units but the position is in the parent's, so the position goes to
    // world space, is shifted there and is converted back. Adding the shift directly would be
    // wrong under a scaled or rotated parent.
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    const engine::Vec2 moved = world + engine::Vec2{dx, dy};
    node.setPosition(parent ? parent->convertToNodeSpace(moved) : moved);
}

}  // namespace zk
