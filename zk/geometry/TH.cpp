/*
 * Answers the alpha test through a cast to Sprite, so any other kind of node counts as
 * transparent; the box test is left to ND.
 */
#include "zk/geometry/TH.h"

#include "engine/nodes/Sprite.h"
#include "zk/geometry/ND.h"

namespace zk {

bool TH::isTouchAlpha(const engine::Node& node, double x, double y) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return !(sprite && sprite->isOpaqueAt(engine::Vec2{x, y}));
}

bool TH::isTouchInside(const engine::Node& node, double x, double y) { return ND::isPointInNode(node, x, y); }

}  // namespace zk
