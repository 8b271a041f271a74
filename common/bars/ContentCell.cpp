/*
 * Reports a drag through callbacks: one as the copy appears, then the drop and the end.
 */
#include "common/bars/ContentCell.h"

namespace common {

std::shared_ptr<engine::Node> ContentCell::createMoveNode(double x, double y) {
    std::shared_ptr<engine::Node> copy = BaseItem::createMoveNode(x, y);
    if (copy && _onDragBegan) _onDragBegan();
    return copy;
}

void ContentCell::endedEven(double x, double y) {
    if (!_move) return;
    // _move is emptied before the callbacks run, so a repeated end returns early.
    std::shared_ptr<engine::Node> copy = std::move(_move);
    _move.reset();
    copy->removeFromParent();
    if (_onDrop) _onDrop(_id, {x, y});
    if (_onDragEnded) _onDragEnded();
}

void ContentCell::endedEvenAll(double, double) {}

}  // namespace common
