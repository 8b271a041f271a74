/*
 * Passes a press on a tab's picture to its popup and swaps the picture when the tab becomes chosen
 * or unchosen.
 */
#include "common/popups/TabButton.h"

#include "common/popups/BasePopup.h"

namespace common {

std::shared_ptr<TabButton> TabButton::create(const std::string& picture, BasePopup& popup, int id) {
    auto tab = std::make_shared<TabButton>();
    tab->setPicture(picture);
    // Held weakly, so the tab does not keep its popup alive; once the popup is gone, onTouchBegan
    // still swallows the touch but presses nothing.
    tab->_popup = popup.weak_from_this();
    tab->_id = id;
    tab->setTouchEnabled(true);
    return tab;
}

void TabButton::setPictures(std::string chosen, std::string unchosen) {
    _chosenPicture = std::move(chosen);
    _unchosenPicture = std::move(unchosen);
}

void TabButton::showChosen(bool chosen) {
    _chosen = chosen;
    const std::string& picture = chosen ? _chosenPicture : _unchosenPicture;
    if (!picture.empty()) setPicture(picture);
}

engine::TouchResult TabButton::onTouchBegan(const engine::Touch&, const engine::TouchEvent&) {
    if (auto popup = std::dynamic_pointer_cast<BasePopup>(_popup.lock())) popup->pressTab(*this);
    return engine::TouchResult::Swallow;
}

}  // namespace common
