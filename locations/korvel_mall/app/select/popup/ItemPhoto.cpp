/*
 * Puts the popup's lock in front of the cell's touch handling, and decides at the end of a drag
 * whether the copy becomes a drop on the popup or falls away.
 */
#include "locations/korvel_mall/app/select/popup/ItemPhoto.h"

#include "locations/korvel_mall/app/select/popup/PopupPhoto.h"

namespace korvel_mall {

int ItemPhoto::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    if (!canTouchNow()) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    return common::BaseItem::onTouchBegan(x, y, touches);
}

void ItemPhoto::endedEvenAll(double x, double y) {
    if (!canTouchNow()) return;
    common::BaseItem::endedEvenAll(x, y);
}

void ItemPhoto::endedEven(double, double) {
    auto popup = std::dynamic_pointer_cast<PopupPhoto>(_popup.lock());
    if (!_move || !popup || !canTouchNow()) {
        if (_move) fallDown();
        return;
    }
    const engine::Node* parent = _move->getParent();
    const engine::Vec2 point = parent ? parent->convertToWorldSpace(_move->getPosition()) : _move->getPosition();
    if (!popup->insideBackdrop(point)) {
        fallDown();
        return;
    }
    // The point is worked out before this, since it needs the copy's parent. After the reset no
    // later call can drop the same copy twice.
    _move->removeFromParent();
    _move.reset();
    dropAtEvent(point, _offset);
    callUpdateTouchItem(_id);
}

void ItemPhoto::showHighlight(bool on) {
    // Switching the highlight off does nothing: a mark stays until setMarked(false).
    if (on) setMarked(true);
}

void ItemPhoto::setMarked(bool marked) {
    _marked = marked;
    if (_cell) _cell->setPicture(marked ? kMarkedCell : kCell);
    if (!marked) _isTouch = false;
}

}  // namespace korvel_mall
