#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace common {

class BasePopup;
class BaseScrollview;

// A cell of a tool bar: it offers one tool, ingredient or sticker that the child taps or
// drags out of the bar onto the popup's content.
//
// Params: imgName (the cell's background picture), image (the picture of what it offers),
// id (its number within its bar, from 1), barId (its bar's number within the popup, from
// 1), contentSize ([w, h], the cell's size; 100 x 100 when absent). The popup is given to
// create.
//
// One touch, and the hooks it calls in this order:
//   onTouchBegan   the base takes the touch (items that refuse it return before the base)
//   playClickSound the pick-up sound, when the cell is taken
//   beganEven      _isTouch set, the cell highlighted
//   then, once the finger has moved kDragDistance points: a drag along the bar's column
//   while the bar can scroll scrolls the bar; any other drag pulls a copy out of the cell:
//   createMoveNode  the copy, put on _layer (the popup) at z 999 at the finger; the cell's
//                   content hides; _isMoveUi set
//   movedEven       the copy follows the finger plus _offset and stays on screen
//   endedEven       the drag is released (by default: a drop with the copy, see there)
//   appear          the cell's content shows again
//   endedEvenAll    every touch end (by default: a touch that was neither a drag nor a
//                   scroll is a tap: ui<barId>Event (id), then updateTouchItem)
// A handler the popup does not answer is not called.
class BaseItem : public zk::Class<engine::Node> {
public:
    BaseItem();
    std::string TAG() const override { return "BaseItem"; }

    template <class T = BaseItem>
    static std::shared_ptr<T> create(const nlohmann::json& params, BasePopup& popup) {
        auto item = zk::create<T>(params);
        if (item) item->setPopup(popup);
        return item;
    }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    // The picture in the cell (_content): image, in the cell's middle.
    virtual void createContent();
    void setPopup(BasePopup& popup);

    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;

    // --- per-touch hooks ---
    virtual void playClickSound() {}
    virtual void beganEven(double x, double y);
    // The drag copy: by default a picture of image at the content's size on screen.
    virtual std::shared_ptr<engine::Node> createMoveNode(double x, double y);
    virtual void movedEven(double x, double y);
    // Default: the copy is offered to the popup's ui<barId>Event (id, copy); taken (true),
    // the popup keeps it; refused, refusalSound() plays and the copy falls (fallDown); not
    // answered, the copy falls silently. Then updateTouchItem (barId, id).
    virtual void endedEven(double x, double y);
    virtual void endedEvenAll(double x, double y);
    // The cell's highlight while it is touched (none by default).
    virtual void showHighlight(bool on) {}
    // The sound of a refused drop ("" for none).
    virtual std::string refusalSound() const { return kRefusalSound; }

    // A refused copy falls away and is disposed of; _move is cleared at once.
    void fallDown();
    // The cell's content shows again once its copy has gone.
    virtual void appear();
    // From the finger to the copy: by default the content's middle minus where the touch
    // began, so the copy starts where the content was.
    virtual engine::Vec2 getMoveOffset() const;

    // Whether this item and its popup accept touches now (for items that refuse touches
    // before their popup is ready).
    bool canTouchNow() const;
    // Whether the touch being ended scrolled the bar (read in endedEvenAll).
    bool isMoveBar() const { return _scrolling; }

    // --- the popup's handlers, called only where the popup answers them ---
    bool tapEvent();
    std::optional<bool> dropEvent(engine::Node& copy);
    bool dropAtEvent(const engine::Vec2& point, const engine::Vec2& offset);
    void callUpdateTouchItem(std::optional<int> id = std::nullopt);

    std::string _imgName;
    std::string _image;
    int _id = 0;
    int _barId = 0;
    std::weak_ptr<BasePopup> _popup;
    std::shared_ptr<engine::Sprite> _cell;
    std::shared_ptr<engine::Sprite> _content;
    std::weak_ptr<engine::Node> _layer;
    std::shared_ptr<engine::Node> _move;
    engine::Vec2 _offset;
    bool _isMoveUi = false;
    bool _isTouch = false;
    bool _canTouch = true;
    // Where the drag began; an item clears it so that no second copy is made.
    std::optional<engine::Vec2> _beganPos;
    std::weak_ptr<BaseScrollview> _scrollView;

    static constexpr double kDragDistance = 10;
    static constexpr double kCopyZ = 999;
    static constexpr const char* kRefusalSound = "sfx26106083";

private:
    void pullOut(double x, double y);
    int _finger = -1;
    bool _scrolling = false;
    engine::Vec2 _touchStart;
    double _lastY = 0;
};

}  // namespace common
