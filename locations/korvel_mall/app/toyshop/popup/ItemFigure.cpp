/*
 * Gives the cells of the figure popup's bars their sounds, highlight and reactions to a tap or a
 * drop. A drop goes through dropEvent to the popup's handler for the bar, whose answer decides
 * what becomes of the dragged copy.
 */
#include "locations/korvel_mall/app/toyshop/popup/ItemFigure.h"

#include "common/popups/BasePopup.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

void ItemFigure::playClickSound() {
    static const char* const kSounds[] = {"", "sfx26106080", "sfx26101003", "sfx26103020"};
    if (_barId >= 1 && _barId <= 3) zk::soundEffect().play(kSounds[_barId]);
}

void ItemFigure::showHighlight(bool on) {
    if (_cell) _cell->setPicture(on ? kSelectedPicture : _imgName);
}

void ItemFigure::endedEven(double, double) {
    if (!_move) return;
    std::shared_ptr<engine::Node> copy = _move;
    auto popup = _popup.lock();
    if (popup && popup->answersUiEvent(_barId)) {
        const std::optional<bool> taken = dropEvent(*copy);
        // No answer counts as a refusal, just like false.
        if (!(taken && *taken)) {
            zk::soundEffect().play(kRefusalSound);
            fallDown();
        } else if (_barId == 3) {
            // ui3Event has already taken the copy out of its parent. The handlers of bars 1 and 2
            // leave it there, so it is removed below.
            _move.reset();
        }
        callUpdateTouchItem(_id);
    }
    if (_move) {
        _move->removeFromParent();
        _move.reset();
    }
}

void ItemFigure::endedEvenAll(double, double) {
    auto popup = _popup.lock();
    if (_isMoveUi || !popup || !popup->_canTouch) return;
    // Decorations do not react to a tap, as their hand depends on where they are dropped.
    if (_barId == 1 || _barId == 2) tapEvent();
    callUpdateTouchItem(_id);
}

}  // namespace korvel_mall::toyshop
