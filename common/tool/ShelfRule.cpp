/*
 * Measures a dropped item against a piece, works out where it would rest and hands it to placeNode
 * only when a spot is found. target is pure arithmetic on its own copy of the point; place gathers
 * the measurements and acts on the answer.
 */
#include "common/tool/ShelfRule.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "zk/sound/SoundService.h"

namespace common {

std::optional<engine::Vec2> ShelfRule::target(engine::Vec2 p, double w, double h, double cw,
                                              std::optional<engine::Vec2> offset) const {
    if (maxW && !(w < *maxW)) return std::nullopt;
    if (maxH && !(h < *maxH)) return std::nullopt;
    const double hiX = hiFromWidth ? cw - hi : hi;
    // With windowHalf 1, w 40, lo 0 and hiX 200, p.x must lie strictly between 20 and 180.
    if (!(p.x - windowHalf * w / 2 > lo && p.x + windowHalf * w / 2 < hiX)) return std::nullopt;
    const Band* band = nullptr;
    for (const auto& b : bands)
        if (b.inclusive ? p.y >= b.from : p.y > b.from) {
            band = &b;
            break;
        }
    if (!band) return std::nullopt;
    if (offset && offsetBeforeClamp) p = p + *offset;
    const double clampHiX = clampFromWidth ? cw - clampHi : clampHi;
    Tool::limitNodePos(p, w / 2 + clampLo, clampHiX - w / 2, band->minY, band->maxY);
    if (offset && !offsetBeforeClamp) p = p + *offset;
    return p;
}

bool ShelfRule::place(StaticNode& piece, DynamicNode& node) const {
    const engine::Rect box = node.getWorldBoundingBox();
    const DropBox d = DropBox::of(piece, box);
    // The anchor offset is taken at the scale the item will have on the piece.
    const double oldX = node.getScaleX(), oldY = node.getScaleY();
    // A child is drawn at its parent's scale too, so the item's size is divided by the piece's; a
    // size of 0 counts as 1.
    node.setScale(node._size / (piece._size == 0 ? 1 : piece._size));
    const engine::Vec2 offset = Tool::getChangeAnchorOffset(node, {0.5, 0});
    // Put back before the decision, so that a refused item keeps its scale.
    node.setScale(oldX, oldY);
    auto at = target(d.bottom, sizeFactor * box.size.width, sizeFactor * box.size.height, piece.getContentSize().width,
                     offset);
    if (!at) return false;
    PlaceParams params;
    params.pos = *at;
    params.high = high;
    params.noSnd = noSnd;
    if (depthByY) params.z = -at->y;
    node.placeNode(&piece, params);
    if (sound) zk::soundEffect().play(sound);
    return true;
}

}  // namespace common
