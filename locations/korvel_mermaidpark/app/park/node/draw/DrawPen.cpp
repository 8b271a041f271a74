/*
 * Turns finger movement into strokes on the canvas. Each move paints from the last point to the
 * new one through the virtual paint, so the eraser changes only that step. A dragged pen is fed
 * points by its bar cell through the two-argument onTouchMoved; a pen that has been let go follows
 * one finger, held in _finger, from began to ended. Points stay in screen coordinates and are
 * converted only to place the tip.
 */
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPen.h"

#include <array>

#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/Draw.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawEarser.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPopup.h"

namespace korvel_mermaidpark {
namespace {

// Indexed by id - 1, so pen 1 takes the first entry and pen 8 the last.
const std::array<engine::Color3, DrawPen::kColours> kPenColours = {{
    {232, 48, 48},   // red
    {255, 146, 30},  // orange
    {255, 218, 40},  // yellow
    {76, 190, 70},   // green
    {60, 200, 220},  // light blue
    {40, 96, 220},   // blue
    {150, 70, 200},  // purple
    {40, 40, 40},    // black
}};

}  // namespace

std::optional<engine::Color3> DrawPen::penColor(int id) {
    // The check keeps the index inside the table. Id 9 gives nothing, which the canvas reads as
    // erasing.
    if (id < 1 || id > kColours) return std::nullopt;
    return kPenColours[static_cast<std::size_t>(id - 1)];
}

std::string DrawPen::picture(int id) { return "park/static/popup/draw/pen/" + std::to_string(id) + ".png"; }

std::shared_ptr<DrawPen> DrawPen::create(DrawPopup& popup, engine::Node& layer, Draw& drawBoard, int id, bool isEnter) {
    const nlohmann::json params = {{"id", id}, {"isEnter", isEnter}};
    std::shared_ptr<DrawPen> pen;
    // The eraser needs its own class because its paint uses another brush scale.
    if (id == kEraserId) pen = zk::create<DrawEarser>(params);
    else pen = zk::create<DrawPen>(params);
    if (!pen) return nullptr;
    pen->_popup = std::static_pointer_cast<DrawPopup>(popup.shared_from_this());
    pen->_layer = layer.weak_from_this();
    pen->_drawBoard = std::static_pointer_cast<Draw>(drawBoard.shared_from_this());
    return pen;
}

void DrawPen::ctor(const nlohmann::json& params) {
    zk::ZSprite::ctor(params);
    _id = common::Params::integer(params, "id", 1);
    _isEnter = common::Params::boolean(params, "isEnter", true);
}

void DrawPen::onRender() {
    zk::ZSprite::onRender();
    setPicture(picture(_id));
    // The tip is the middle of the lower edge.
    setAnchorPoint({0.5, 0});
    // An entering pen grows from 0.6 to full size in 0.1 s.
    if (_isEnter) {
        setScale(0.6);
        runAction(engine::ScaleTo::create(0.1, 1));
    }
}

int DrawPen::paint(const engine::Vec2& from, const engine::Vec2& to) {
    auto board = _drawBoard.lock();
    return board ? board->draw(from, to, penColor(_id)) : 0;
}

void DrawPen::tipTo(const engine::Vec2& worldPoint) {
    if (engine::Node* parent = getParent()) setPosition(parent->convertToNodeSpace(worldPoint));
}

int DrawPen::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    // One finger at a time: while _finger is set, a second touch is refused and can't pull the
    // stroke across the canvas.
    if (!_canTouch || _finger >= 0) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    auto board = _drawBoard.lock();
    const engine::Vec2 p{x, y};
    // Touches on the pen itself or on the canvas; the bars and buttons keep theirs.
    if (!hitTest(p) && !(board && board->hitTest(p))) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    _finger = touches.idAt(p);
    // Touching down sets the start point and paints nothing; the first stamps come with a move.
    _touchPos = p;
    tipTo(p);
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void DrawPen::onTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger) return;
    onTouchMoved(x, y);
    tipTo({x, y});
}

// Has no finger check, since the cell that drags the pen calls it directly. Strokes chain up: from
// a start at 0, moves to 25 and then 40 paint 0 to 25 and 25 to 40, with stamps at 0, 11, 22, 25
// and 36.
void DrawPen::onTouchMoved(double x, double y) {
    const engine::Vec2 p{x, y};
    if (_touchPos) paint(*_touchPos, p);
    _touchPos = p;
}

void DrawPen::onTouchEnded(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger) return;
    _finger = -1;
    // Without the reset, a later drag could be joined to this one by a straight line.
    _touchPos.reset();
}

void DrawPen::quit() {
    _canTouch = false;
    _finger = -1;
    setTouchEnabled(false);
    // Has to come before the fade starts, as it would stop that as well; it also ends a growth
    // still running.
    stopAllActions();
    runAction(engine::Sequence::create({engine::FadeOut::create(kQuitTime), engine::RemoveSelf::create()}));
}

}  // namespace korvel_mermaidpark
