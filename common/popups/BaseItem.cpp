/*
 * Follows one finger on a bar cell from press to release and sorts the touch into a tap, a scroll
 * of the bar or the drag of a copy. onTouchMoved makes that choice when the finger has gone far
 * enough, and _scrolling or _isMoveUi holds it until the release. The popup, its layer and the bar
 * are held weakly and locked at each use, so a cell may outlive them. Results go to the popup's
 * handlers, chosen by _barId.
 */
#include "common/popups/BaseItem.h"

#include <cmath>

#include "common/popups/BasePopup.h"
#include "common/popups/BaseScrollview.h"
#include "common/records/Params.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "zk/geometry/ND.h"
#include "zk/sound/SoundService.h"

namespace common {
namespace {

// The length of the transformed x axis, which is the scale whatever the rotation: a quarter turn
// at double size has a = 0 and b = 2 and still gives 2.
double screenScale(const engine::Node& n) {
    const engine::AffineTransform t = n.getNodeToWorldTransform();
    return std::hypot(t.a, t.b);
}

}  // namespace

BaseItem::BaseItem() {
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
}

void BaseItem::ctor(const nlohmann::json& params) {
    zk::Class<engine::Node>::ctor(params);
    _imgName = Params::text(params, "imgName");
    _image = Params::text(params, "image");
    _id = Params::integer(params, "id", 0);
    _barId = Params::integer(params, "barId", 0);
    engine::Vec2 size = Params::point(params, "contentSize", {100, 100});
    // Each side is corrected by itself: a contentSize of [0, 80] becomes 100 x 80.
    setContentSize({size.x > 0 ? size.x : 100, size.y > 0 ? size.y : 100});
}

void BaseItem::onRender() {
    zk::Class<engine::Node>::onRender();
    const engine::Size& size = getContentSize();
    if (!_imgName.empty()) {
        _cell = engine::Sprite::create(_imgName);
        _cell->setPosition(size.width / 2, size.height / 2);
        addChild(_cell, 0);
    }
    // Virtual, so an override may leave _content null; the methods that use _content later test it
    // first.
    createContent();
}

void BaseItem::createContent() {
    const engine::Size& size = getContentSize();
    _content = engine::Sprite::create(_image);
    _content->setPosition(size.width / 2, size.height / 2);
    addChild(_content, 1);
}

void BaseItem::setPopup(BasePopup& popup) {
    // The popup must already be owned by a shared_ptr here. _popup and _layer refer to the same
    // object, once as the popup and once as the node that carries the copy.
    _popup = std::static_pointer_cast<BasePopup>(popup.shared_from_this());
    _layer = popup.weak_from_this();
}

bool BaseItem::canTouchNow() const {
    auto popup = _popup.lock();
    return _canTouch && popup && popup->_canTouch;
}

// --- one touch ---

int BaseItem::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    // One finger at a time; another finger on a busy cell goes to the bar behind.
    if (_finger >= 0) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    // Ties later moves and the release to this finger; -1 marks the cell as free.
    _finger = touches.idAt({x, y});
    _touchStart = {x, y};
    _lastY = y;
    _beganPos = engine::Vec2{x, y};
    _isMoveUi = false;
    _scrolling = false;
    playClickSound();
    beganEven(x, y);
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void BaseItem::onTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger) return;
    if (_scrolling) {
        auto bar = _scrollView.lock();
        if (bar && bar->_canTouch) bar->scrollBy(y - _lastY);
        // Advances even while the bar refuses touches, so the bar does not jump by the missed
        // distance when it accepts them again.
        _lastY = y;
        return;
    }
    _lastY = y;
    if (_isMoveUi) {
        movedEven(x, y);
        return;
    }
    const engine::Vec2 d{x - _touchStart.x, y - _touchStart.y};
    // A shift of (6, 7) is about 9.2 and decides nothing yet; (6, 8) is exactly 10 and goes on.
    if (std::hypot(d.x, d.y) < kDragDistance) return;
    auto bar = _scrollView.lock();
    // The drag must be steeper than it is wide to scroll: (6, 8) scrolls, while (8, 6) and an
    // exact diagonal pull out a copy.
    if (bar && bar->isScrollable() && std::abs(d.y) > std::abs(d.x)) {
        _scrolling = true;
        if (bar->_canTouch) {
            bar->stopAutoScroll();
            // The first step passes on the whole distance since the press, so the stretch spent on
            // deciding is not lost. _lastY already equals y, so the next move adds only its own
            // difference.
            bar->scrollBy(d.y);
        }
        return;
    }
    pullOut(x, y);
}

void BaseItem::pullOut(double x, double y) {
    auto layer = _layer.lock();
    // A copy still held in _move, or a cleared _beganPos, prevents a second one. _isMoveUi stays
    // false on the early returns, so the next move tries again.
    if (!_beganPos || !layer || _move) return;
    _offset = getMoveOffset();
    std::shared_ptr<engine::Node> copy = createMoveNode(x, y);
    if (!copy) return;
    _move = copy;
    // An override of createMoveNode may have given the copy a parent already. The copy needs the
    // layer as its parent before movedEven runs, which ignores it otherwise.
    if (!copy->getParent()) layer->addChild(copy, kCopyZ);
    copy->setPosition(layer->convertToNodeSpace({x, y}));
    if (_content) _content->setVisible(false);
    _isMoveUi = true;
    movedEven(x, y);
}

void BaseItem::onTouchEnded(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger) return;
    _finger = -1;
    if (_isMoveUi) {
        endedEven(x, y);
        appear();
    }
    // The two flags are cleared only after this call, because endedEvenAll reads them to tell a
    // tap from a drag or a scroll.
    endedEvenAll(x, y);
    _isMoveUi = false;
    _scrolling = false;
    _beganPos.reset();
}

void BaseItem::beganEven(double, double) {
    _isTouch = true;
    showHighlight(true);
}

std::shared_ptr<engine::Node> BaseItem::createMoveNode(double, double) {
    auto copy = engine::Sprite::create(_image);
    auto layer = _layer.lock();
    if (_content && layer) {
        const double layerScale = screenScale(*layer);
        // The layer's own scale will apply to the copy again, so it is divided out: content at 1.5
        // on screen under a layer at 0.5 needs a scale of 3.
        if (layerScale > 0) copy->setScale(screenScale(*_content) / layerScale);
    }
    return copy;
}

void BaseItem::movedEven(double x, double y) {
    auto layer = _layer.lock();
    if (!_move || !layer || _move->getParent() != layer.get()) return;
    _move->setPosition(layer->convertToNodeSpace(engine::Vec2{x, y} + _offset));
    zk::ND::limitRectMove(*_move);
}

void BaseItem::endedEven(double, double) {
    if (!_move) return;
    // This second reference keeps the copy alive while the handler runs, even if the handler
    // detaches it or changes _move.
    std::shared_ptr<engine::Node> copy = _move;
    std::optional<bool> taken = dropEvent(*copy);
    if (taken && *taken) {
        if (_move == copy) _move.reset();
    } else {
        // Only an answered refusal (false) makes a sound; nullopt, when no handler answered, skips
        // it.
        if (taken && !refusalSound().empty()) zk::soundEffect().play(refusalSound());
        fallDown();
    }
    callUpdateTouchItem(_id);
}

void BaseItem::endedEvenAll(double, double) {
    // After a drag, endedEven has already reported to the popup, so a second report is avoided.
    if (_isMoveUi) return;
    if (!_scrolling) tapEvent();
    callUpdateTouchItem(_id);
}

void BaseItem::fallDown() {
    // Emptying _move first lets a new drag begin while the old copy is still falling.
    std::shared_ptr<engine::Node> copy = std::move(_move);
    _move.reset();
    if (!copy || !copy->getParent()) return;
    copy->stopAllActions();
    copy->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(0.4, {0, -300}), engine::FadeOut::create(0.4)}),
         engine::RemoveSelf::create()}));
}

void BaseItem::appear() {
    if (_content) _content->setVisible(true);
}

engine::Vec2 BaseItem::getMoveOffset() const {
    if (!_content || !_beganPos) return {0, 0};
    // With the content's middle at (200, 100) and the press at (190, 95) the offset is (10, 5), so
    // a finger at (300, 300) puts the copy at (310, 305).
    return _content->getWorldBoundingBox().center() - *_beganPos;
}

// --- handlers ---

bool BaseItem::tapEvent() {
    auto popup = _popup.lock();
    return popup && popup->uiEvent(_barId, _id);
}

std::optional<bool> BaseItem::dropEvent(engine::Node& copy) {
    auto popup = _popup.lock();
    // A popup that is gone counts as not answering, so the copy falls silently.
    if (!popup) return std::nullopt;
    return popup->uiEvent(_barId, _id, copy);
}

bool BaseItem::dropAtEvent(const engine::Vec2& point, const engine::Vec2& offset) {
    auto popup = _popup.lock();
    return popup && popup->uiEvent(_barId, _id, point, offset);
}

void BaseItem::callUpdateTouchItem(std::optional<int> id) {
    auto popup = _popup.lock();
    if (popup && popup->answersUpdateTouchItem()) popup->updateTouchItem(_barId, id);
}

}  // namespace common
