/*
 * Measures a screen box in a piece's units by converting its points one by one.
 */
#include "common/tool/DropBox.h"

namespace common {

DropBox DropBox::of(const engine::Node& piece, const engine::Rect& screenBox) {
    const engine::Vec2 lowLeft = piece.convertToNodeSpace({screenBox.minX(), screenBox.minY()});
    const engine::Vec2 upRight = piece.convertToNodeSpace({screenBox.maxX(), screenBox.maxY()});
    DropBox box;
    box.bottom = piece.convertToNodeSpace({screenBox.midX(), screenBox.minY()});
    // Subtracting converted corners takes the piece's scale into account: at scale 2, a box 100
    // wide on screen measures 50.
    box.width = upRight.x - lowLeft.x;
    box.height = upRight.y - lowLeft.y;
    return box;
}

}  // namespace common
