/*
 * Makes a bar cell the source of a dragged pen or sticker. A press resets the first-move flag,
 * createMoveNode builds what is dragged, movedEven lets a pen paint on the way, and endedEven
 * settles the drop. Bar 1 differs throughout: its pen becomes the popup's current pen as soon as
 * it is pulled out and outlives the drag, while a sticker copy ends with it.
 */
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawItem.h"

#include "common/records/Params.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/Draw.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawMove.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPen.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPopup.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

std::string DrawItem::picture(int barId, int id) { return DrawMove::picture(barId, id); }

double DrawItem::contentScale(int barId) { return barId == 2 ? 0.9 : 1; }

void DrawItem::ctor(const nlohmann::json& params) {
    common::BaseItem::ctor(params);
    _offsetP = common::Params::point(params, "offsetP", {0, 0});
    // Bar 1 overrides an offsetP given in the params.
    if (_barId == 1) _offsetP = {20, 0};
    // The picture and the cell background are filled in only where the base left them empty.
    if (_image.empty()) _image = picture(_barId, _id);
    if (_imgName.empty()) _imgName = kGrid;
    _canMove = true;
}

void DrawItem::createContent() {
    const engine::Size& size = getContentSize();
    _content = engine::Sprite::create(_image);
    _content->setPosition(engine::Vec2{size.width / 2, size.height / 2} + _offsetP);
    _contentScale = contentScale(_barId);
    _content->setScale(_contentScale);
    addChild(_content, 1);
}

std::shared_ptr<DrawPopup> DrawItem::drawPopup() const { return std::dynamic_pointer_cast<DrawPopup>(_popup.lock()); }

int DrawItem::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    if (!canTouchNow()) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    return common::BaseItem::onTouchBegan(x, y, touches);
}

void DrawItem::playClickSound() { zk::soundEffect().play(kPickSound); }

void DrawItem::beganEven(double x, double y) {
    common::BaseItem::beganEven(x, y);
    // Each press starts a new drag, so the next move must set a fresh start point for the pen.
    _firstMove = true;
}

void DrawItem::showHighlight(bool on) {
    if (_cell) _cell->setPicture(on ? kGridChosen : kGrid);
}

engine::Vec2 DrawItem::getMoveOffset() const {
    // A pen comes out with its tip under the finger, where it paints.
    if (_barId == 1) return {0, 0};
    return common::BaseItem::getMoveOffset();
}

std::shared_ptr<engine::Node> DrawItem::createMoveNode(double x, double y) {
    auto popup = drawPopup();
    auto layer = _layer.lock();
    if (!popup || !layer) return nullptr;
    if (_barId == 1) {
        if (!popup->_drawBoard) return nullptr;
        // The new pen takes over at once: takePen makes the previous one quit, and the bar's
        // highlight moves to this id. Its own touch handling stays off during the drag, because
        // movedEven feeds it the finger's points; endedEven binds it afterwards.
        auto pen = DrawPen::create(*popup, *layer, *popup->_drawBoard, _id, true);
        if (!pen) return nullptr;
        layer->addChild(pen, kCopyZ);
        pen->setPosition(layer->convertToNodeSpace({x, y}));
        pen->setTouchEnabled(false);
        pen->_canTouch = true;
        popup->takePen(pen);
        popup->updateTouchItem(1, _id);
        return pen;
    }
    auto copy = zk::create<DrawMove>({{"barId", _barId}, {"id", _id}});
    if (!copy) return nullptr;
    layer->addChild(copy, kCopyZ);
    copy->setPosition(layer->convertToNodeSpace({x, y}));
    copy->setTouchEnabled(false);
    copy->setScale(kStickerCopyScale);
    return copy;
}

void DrawItem::movedEven(double x, double y) {
    if (!_canMove) return;
    common::BaseItem::movedEven(x, y);
    if (_barId != 1) return;
    auto pen = std::dynamic_pointer_cast<DrawPen>(_move);
    if (!pen) return;
    // The first move only fixes where painting starts: the stroke from that point to itself has
    // length 0, which the canvas ignores.
    if (_firstMove) {
        _firstMove = false;
        pen->_touchPos = engine::Vec2{x, y};
    }
    pen->onTouchMoved(x, y);
}

void DrawItem::endedEven(double x, double y) {
    // This extra reference keeps the copy alive through the drop, during which the popup may take
    // a stamped sticker off its parent.
    std::shared_ptr<engine::Node> copy = _move;
    if (!copy) return;
    const std::optional<bool> taken = dropEvent(*copy);
    // An empty answer counts as a refusal.
    const bool success = taken.value_or(false);
    if (_barId == 1) {
        // The pen stays where it was let go, taken or not, and now answers touches.
        if (auto pen = std::dynamic_pointer_cast<DrawPen>(copy); pen && pen->getParent()) {
            pen->_touchPos.reset();
            pen->bindTouch();
        }
        // Only the cell's reference is dropped. The pen stays a child of the layer and the popup's
        // current pen, so the next drag from this cell can't move it.
        _move.reset();
    } else if (!success) {
        zk::soundEffect().play(refusalSound());
        fallDown();
    } else if (_move == copy) {
        // The popup has already removed a sticker it took, so there is nothing left on screen to
        // clear.
        _move.reset();
    }
    callUpdateTouchItem(_id);
    if (_barId != 1 && _move) {
        _move->removeFromParent(true);
        _move.reset();
    }
}

void DrawItem::endedEvenAll(double, double) {
    auto popup = drawPopup();
    if (_isMoveUi || !popup || !popup->_canTouch) return;
    // Releasing after a scroll is not a tap: the highlight goes back to the pen on screen and no
    // pen is chosen.
    if (isMoveBar()) {
        callUpdateTouchItem(popup->_inScreenPenId);
        return;
    }
    tapEvent();
    callUpdateTouchItem(_id);
}

}  // namespace korvel_mermaidpark
