/*
 * Opens and closes a modal popup and passes the events of its bars' cells to handlers stored by
 * bar number. enter takes the button layer, the icons and the world's touches away, and quit gives
 * them back, with _isQuit telling which state holds. The last steps of both run in action
 * callbacks that hold the popup weakly, so it may be destroyed in the middle of an animation.
 * Handlers and bars have to be registered before events can reach them, and a bar before the tab
 * that shows it.
 */
#include "common/popups/BasePopup.h"

#include "common/layers/BaseButtonLayer.h"
#include "common/layers/BaseMainLayer.h"
#include "common/layers/ScreenButton.h"
#include "common/layers/WorldRoot.h"
#include "common/popups/BaseItem.h"
#include "common/popups/BaseScrollview.h"
#include "common/popups/TabButton.h"
#include "common/records/Params.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "zk/screen/V.h"
#include "zk/sound/SoundService.h"

namespace common {
namespace {

// Does nothing when the main layer, its scene or the button layer is absent.
void showButtonLayer(bool shown) {
    BaseMainLayer* layer = ZimoTool::instance().mainLayer();
    BaseScene* scene = layer ? layer->scene() : nullptr;
    if (BaseButtonLayer* buttons = scene ? scene->getButtonLayer() : nullptr) buttons->setVisible(shown);
}

FixedLayer* fixedLayer() {
    WorldRoot* root = ZimoTool::instance().rootNode();
    return root ? root->_fixedNode.get() : nullptr;
}

}  // namespace

BasePopup::BasePopup() {
    setAnchorPoint({0, 0});
    bindTouch();
}

void BasePopup::ctor(const nlohmann::json& params) {
    zk::Class<engine::Node>::ctor(params);
    _frameName = Params::text(params, "frameName");
    _size = Params::number(params, "size", 1.0);
    _touchDesk = Params::boolean(params, "touchDesk");
}

void BasePopup::onRender() {
    zk::Class<engine::Node>::onRender();
    setContentSize(zk::V::fullSize());
    _mask = engine::LayerColor::create({0, 0, 0, 255}, zk::V::fullSize());
    _mask->setAnchorPoint({0, 0});
    // The mask is created opaque black but starts invisible; enter fades it up to _maskOpen.
    _mask->setOpacity(0);
    addChild(_mask, 0);
    // Virtual, and an override may leave _frame null: enter, quit, loadButton and addTab each have
    // a branch for that.
    loadDisplay();
}

void BasePopup::loadDisplay() {
    _frame = engine::Sprite::create(_frameName);
    _frame->setPosition(zk::V::cw(), zk::V::ch());
    _frame->setScale(_size);
    addChild(_frame, 1);
}

void BasePopup::playPopupSnd(bool isEnd) { zk::soundEffect().play(isEnd ? kCloseSound : kOpenSound); }

int BasePopup::onTouchBegan(double, double, const engine::TouchEvent&) {
    if (_isQuit) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    quit();
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void BasePopup::onCloseButton() { quit(); }

bool BasePopup::isOpen() const { return !_isQuit && isVisible(); }

void BasePopup::enter() {
    // Cleared before anything else, since child touches and the callback that leads to afterEnter
    // depend on it.
    _isQuit = false;
    setVisible(true);
    setTouchEnabled(true);
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) {
        layer->_popup = weak_from_this();
        layer->_noTouch = true;
    }
    showButtonLayer(false);
    if (FixedLayer* fixed = fixedLayer()) fixed->exitAllIcons();

    playPopupSnd(false);
    startEnter();
    if (_mask) {
        // Besides the old fade, this drops a closing callback still waiting on the mask, which
        // would otherwise give the world its touches back under the reopened popup.
        _mask->stopAllActions();
        _mask->setOpacity(0);
        _mask->runAction(engine::FadeTo::create(0.2, _maskOpen));
    }
    if (!_frame) {
        // Without a frame there is no entrance to wait for, so afterEnter runs before enter
        // returns.
        afterEnter();
        return;
    }
    // A popup kept between openings comes back with its frame as it was built.
    _frame->stopAllActions();
    _frame->setVisible(true);
    // The frame grows from nothing, overshoots by a tenth and settles: with _size 0.8 it goes 0,
    // 0.88, 0.8 in a quarter of a second.
    _frame->setScale(0);
    // The popup owns the frame and the frame holds its action, so a strong reference in the
    // callback would form a cycle for as long as the action is held.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _frame->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.15, _size * 1.1), engine::ScaleTo::create(0.1, _size),
         engine::CallFunc::create([weak] {
             if (auto self = std::dynamic_pointer_cast<BasePopup>(weak.lock()); self && !self->_isQuit) self->afterEnter();
         })}));
}

void BasePopup::quit(bool noIcon) {
    if (_isQuit) return;
    // Set before the startQuit hook, so a quit called from inside that hook returns at once.
    _isQuit = true;
    startQuit();
    if (ownsSnapshot()) SavedLayouts::instance().flush();

    setTouchEnabled(false);
    // The old actions stop before the closing ones start on the same nodes; in the other order the
    // closing would cancel itself and its callbacks would not run.
    stopAllActions();
    if (_frame) _frame->stopAllActions();
    if (_mask) _mask->stopAllActions();

    if (!noIcon)
        if (FixedLayer* fixed = fixedLayer()) fixed->enterAllIcons();
    // The entry is cleared only if it still names this popup, so another popup that has registered
    // in the meantime keeps its place.
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer())
        if (layer->_popup.lock().get() == this) layer->_popup.reset();
    showButtonLayer(true);
    playPopupSnd(true);

    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto afterFrame = engine::CallFunc::create([weak] {
        auto self = std::dynamic_pointer_cast<BasePopup>(weak.lock());
        if (!self) return;
        // Hidden before afterQuit, so that hook already finds isVisible false; the mask's callback
        // tests the same state before removing the popup.
        self->setVisible(false);
        self->afterQuit();
        if (self->ownsSnapshot()) SavedLayouts::instance().flush();
    });
    if (_frame) {
        // ScaleBy multiplies the present scale, so a frame at 1 swells to 1.2 and ends at 0.84.
        _frame->runAction(
            engine::Sequence::create({engine::ScaleBy::create(0.1, 1.2), engine::ScaleBy::create(0.1, 0.7), afterFrame}));
    } else {
        // Scaling by 1 changes nothing and serves as a wait of 0.2 s, as long as the frame's two
        // steps take together.
        runAction(engine::Sequence::create({engine::ScaleBy::create(0.2, 1), afterFrame}));
    }

    // This runs after 0.3 s and the frame's callback after 0.2 s, so the popup is normally hidden
    // by the time it is tested here. With noIcon, _noTouch stays set.
    auto afterMask = engine::CallFunc::create([weak, noIcon] {
        auto self = std::dynamic_pointer_cast<BasePopup>(weak.lock());
        if (!self) return;
        if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) {
            if (!noIcon) layer->_noTouch = false;
            layer->openGuide();
        }
        // The popup leaves its parent once it is hidden; a kept one waits for enter().
        if (!self->keptBetweenOpenings() && self->_isQuit && !self->isVisible()) self->removeFromParent();
    });
    // Without a mask the popup itself carries the fade, so the closing callback still has a node
    // to run on.
    engine::Node* fader = _mask ? static_cast<engine::Node*>(_mask.get()) : this;
    fader->runAction(engine::Sequence::create({engine::FadeTo::create(0.3, _maskOpa), afterMask}));
}

void BasePopup::loadButton() {
    if (_closeButton) _closeButton->removeFromParent();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _closeButton = ScreenButton::create(kCloseButtonPicture, [weak] {
        if (auto self = std::dynamic_pointer_cast<BasePopup>(weak.lock()); self && !self->_isQuit) self->onCloseButton();
    });
    // As a child of the frame the button moves and scales with it, and its position is in frame
    // units: a 600 x 400 frame puts it at (580, 380). _frame must therefore exist before this call
    // if the button is to sit on it.
    engine::Node* holder = _frame ? static_cast<engine::Node*>(_frame.get()) : this;
    const engine::Size& size = holder->getContentSize();
    _closeButton->setPosition(size.width - 20, size.height - 20);
    holder->addChild(_closeButton, 100);
}

// --- handlers ---

void BasePopup::answerUiEvent(int barId, UiEvent handler) { _uiEvents[barId] = std::move(handler); }

bool BasePopup::uiEvent(int barId, int id) {
    auto it = _uiEvents.find(barId);
    if (it == _uiEvents.end() || !it->second.tap) return false;
    // The handler is copied before the call, because it may replace its own entry through
    // answerUiEvent or destroy the popup, which would end the stored function while it runs. The
    // other two forms do the same.
    auto fn = it->second.tap;
    fn(id);
    return true;
}

std::optional<bool> BasePopup::uiEvent(int barId, int id, engine::Node& copy) {
    auto it = _uiEvents.find(barId);
    // nullopt means that no handler exists, which the caller keeps apart from a handler's false.
    if (it == _uiEvents.end() || !it->second.dropCopy) return std::nullopt;
    auto fn = it->second.dropCopy;
    return fn(id, copy);
}

bool BasePopup::uiEvent(int barId, int id, const engine::Vec2& point, const engine::Vec2& offset) {
    auto it = _uiEvents.find(barId);
    if (it == _uiEvents.end() || !it->second.dropAt) return false;
    auto fn = it->second.dropAt;
    fn(id, point, offset);
    return true;
}

// The id is not used: every touched cell of the bar is reset, whichever one reported.
void BasePopup::updateTouchItem(int barId, std::optional<int>) {
    BaseScrollview* b = bar(barId);
    if (!b) return;
    for (const auto& item : b->_items) {
        if (!item || !item->_isTouch) continue;
        item->showHighlight(false);
        item->_isTouch = false;
    }
}

// The bar is held weakly, so its owner must keep it alive; registering the same number again
// replaces the earlier bar.
void BasePopup::addBar(int barId, const std::shared_ptr<BaseScrollview>& b) { _bars[barId] = b; }

// The lock ends with the return, so the pointer is good only while the bar's owner holds it. Use
// it at once and don't store it.
BaseScrollview* BasePopup::bar(int barId) const {
    auto it = _bars.find(barId);
    return it == _bars.end() ? nullptr : it->second.lock().get();
}

// --- tabs ---

std::shared_ptr<TabButton> BasePopup::addTab(const std::string& picture, int barId, const engine::Vec2& point) {
    // Numbered before it is added to _uis, so the first tab gets 1 and the second 2.
    auto tab = TabButton::create(picture, *this, static_cast<int>(_uis.size()) + 1);
    // The link is made only here: a bar registered after its tab is not shown or hidden by it.
    if (auto b = _bars.find(barId); b != _bars.end()) tab->_bar = b->second;
    tab->setPosition(point);
    engine::Node* holder = _frame ? static_cast<engine::Node*>(_frame.get()) : this;
    holder->addChild(tab, 10);
    _uis.push_back(tab);
    return tab;
}

void BasePopup::pressTab(TabButton& tab) {
    if (!_canTouchUi || _isQuit) return;
    _canTouchUi = false;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The number is copied so that the callback needs no reference to the tab.
    const int index = tab._id;
    tab.runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1, 0.8), engine::ScaleTo::create(0.1, 1), engine::CallFunc::create([weak, index] {
             auto self = std::dynamic_pointer_cast<BasePopup>(weak.lock());
             if (!self) return;
             // Unlocked before onUiButton, so an override may clear the flag again and have that
             // last.
             self->_canTouchUi = true;
             self->onUiButton(index);
         })}));
}

// An index that matches no tab leaves each tab unchosen and hides their bars.
void BasePopup::onUiButton(int index) {
    for (const auto& tab : _uis) {
        const bool chosen = tab->_id == index;
        tab->showChosen(chosen);
        if (auto b = tab->_bar.lock()) b->setVisible(chosen);
    }
}

}  // namespace common
