#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/layers/Closable.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace common {

class BaseItem;
class BaseScrollview;
class ScreenButton;
class TabButton;

// A modal panel over the main layer: a dimming mask and a frame on which the popup
// builds its content, often with tool bars (BaseScrollview) of bar items (BaseItem).
//
// Params: frameName (the frame picture), size (the frame's scale, 1 when absent),
// touchDesk (opened by a tap on its desk rather than by a drop).
//
// Hooks, in the order they run: ctor; loadDisplay (the frame); onRender (the base first,
// then the popup's content, and loadButton for the close button); onEnterTransitionFinish
// (the popup joined the running scene); enter(), called by the opener right after adding
// the popup to the main layer at z 50 with anchor (0, 0): playPopupSnd(false),
// startEnter(), the frame's entrance, afterEnter(). While it is open the main layer's
// _popup holds it, the scene's button layer and the screen icons are away and the world
// takes no touches (_noTouch). quit(noIcon) undoes that (see quit). The popup takes
// every touch on the screen; one that no control in front of it takes closes it
// (onTouchBegan, replaceable).
//
// Bars and handlers: the bar numbered barId reaches the popup through its handler
// ui<barId>Event, which a popup answers only where it declares it (answerUiEvent), in
// any of three forms: a tap (id), a drop with the copy (id, copy) whose true result
// means the popup took the copy, a drop at a point (id, point, offset). A popup that
// answers updateTouchItem(barId[, id]) says so with answersUpdateTouchItem. Tab buttons
// (addTab) show one bar at a time through onUiButton(index).
class BasePopup : public zk::Class<engine::Node>, public Closable {
public:
    // The forms of one bar's handler ui<barId>Event that a popup answers; an empty form
    // is not answered.
    struct UiEvent {
        std::function<void(int id)> tap{};
        std::function<bool(int id, engine::Node& copy)> dropCopy{};
        std::function<void(int id, const engine::Vec2& point, const engine::Vec2& offset)> dropAt{};
    };

    BasePopup();
    std::string TAG() const override { return "BasePopup"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    // --- hooks ---
    // Makes _frame from frameName at the screen's middle, scaled by size.
    virtual void loadDisplay();
    // The opening sound (isEnd false) or the closing sound (true).
    virtual void playPopupSnd(bool isEnd);
    virtual void startEnter() {}
    virtual void afterEnter() {}
    virtual void startQuit() {}
    // Where a popup hands its result back to the piece that opened it.
    virtual void afterQuit() {}
    // A touch that no control of the popup took: the base closes the popup.
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    // The close button's action, also the back key's while the popup is open.
    void onCloseButton() override;
    bool isOpen() const override;

    // --- opening and closing ---
    // Opens the popup (also again, for a popup kept between openings): clears _isQuit,
    // takes touches, shows it and brings its frame in.
    virtual void enter();
    // Closes the popup, once:
    //  1. nothing when closing has begun (_isQuit), else _isQuit is set;
    //  2. startQuit();
    //  3. the popup stops taking touches and its running actions stop;
    //  4. unless noIcon, the screen icons come back;
    //  5. the main layer's _popup is cleared and the scene's button layer shown;
    //  6. playPopupSnd(true);
    //  7. the frame scales by 1.2 over 0.1 s, then by 0.7 over 0.1 s; the popup hides and
    //     afterQuit() runs;
    //  8. meanwhile the mask fades to _maskOpa over 0.3 s; then, unless noIcon, the main
    //     layer's _noTouch is cleared; then the main layer's openGuide() runs.
    // noIcon is for a popup that leads straight into a change of scene: the icons stay
    // away and the world stays untouchable. A popup that is not kept between openings is
    // removed from its parent at the end.
    virtual void quit(bool noIcon = false);
    // Whether the popup waits hidden for its next enter() instead of being removed.
    virtual bool keptBetweenOpenings() const { return false; }
    // Whether the popup writes snapshot pictures (and the records that show them): what it
    // stored is then committed when startQuit() and afterQuit() have run, not only at the
    // end of the frame, so a picture's file and its record are kept together.
    virtual bool ownsSnapshot() const { return false; }

    // The close button on the frame's top right corner, whose tap calls onCloseButton.
    // Calling it again replaces the button: the frame holds one close button.
    void loadButton();

    // --- bars and their handlers ---
    void answerUiEvent(int barId, UiEvent handler);
    bool answersUiEvent(int barId) const { return _uiEvents.count(barId) != 0; }
    // ui<barId>Event in its three forms. Each answers whether the popup answers that form
    // (the drop with a copy: the handler's result, nothing when not answered).
    bool uiEvent(int barId, int id);
    std::optional<bool> uiEvent(int barId, int id, engine::Node& copy);
    bool uiEvent(int barId, int id, const engine::Vec2& point, const engine::Vec2& offset);
    // Whether the popup answers updateTouchItem.
    virtual bool answersUpdateTouchItem() const { return false; }
    // Each cell of bar barId that is highlighted loses its highlight and its _isTouch.
    virtual void updateTouchItem(int barId, std::optional<int> id = std::nullopt);
    // The bar numbered barId (registered with addBar), or nullptr.
    BaseScrollview* bar(int barId) const;
    // Registers a bar under its number (the items of bar barId carry that number).
    void addBar(int barId, const std::shared_ptr<BaseScrollview>& bar);

    // A tab button on the frame for bar barId, at the point in frame units; the tab's
    // index is its place in _uis, from 1.
    std::shared_ptr<TabButton> addTab(const std::string& picture, int barId, const engine::Vec2& point);
    // A press on a tab (while _canTouchUi): _canTouchUi is cleared, the tab shrinks to 0.8
    // and back to 1 over 0.1 s each, _canTouchUi is set again and onUiButton(index) runs.
    void pressTab(TabButton& tab);
    // Shows the bar of tab index and hides the others; the tabs show their chosen and
    // unchosen pictures.
    virtual void onUiButton(int index);

    // --- fields ---
    std::string _frameName;
    double _size = 1;
    bool _touchDesk = false;
    std::shared_ptr<engine::Sprite> _frame;
    std::shared_ptr<engine::LayerColor> _mask;
    // The mask's opacity while the popup is open, and the one it fades to on closing.
    int _maskOpen = 160;
    int _maskOpa = 0;
    bool _isQuit = false;
    // The content accepts touches (set by the popup once it is ready).
    bool _canTouch = false;
    // The tab buttons accept touches.
    bool _canTouchUi = true;
    // A choice that ends the popup has been made.
    bool _isTouch = false;
    std::vector<std::shared_ptr<TabButton>> _uis;
    std::shared_ptr<ScreenButton> _closeButton;

    static constexpr const char* kCloseButtonPicture = "common/popup/close.png";
    static constexpr const char* kOpenSound = "sfx26100001";
    static constexpr const char* kCloseSound = "sfx26100002";

protected:
    // Touches reach the popup's controls only while it is open.
    bool allowsChildTouchAt(const engine::Vec2& worldPoint) const override { return !_isQuit; }

private:
    std::map<int, UiEvent> _uiEvents;
    std::map<int, std::weak_ptr<BaseScrollview>> _bars;
};

}  // namespace common
