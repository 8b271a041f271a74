/*
 * Lets a brick be dragged between the tray and the pedestal grid of its popup. A touch first takes
 * a resting brick out of the popup's grid, the moves follow that one finger, and the release turns
 * the position back into a cell and asks the popup where the brick can rest. _gridPos counts
 * columns and rows from 0, while the rows given to the popup count from 1, hence the + 1 and + 2
 * in the calls.
 */
#include "locations/korvel_mall/app/toyshop/popup/Block.h"

#include <cmath>

#include "common/records/Params.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupBlocks.h"
#include "zk/actions/A.h"

namespace korvel_mall::toyshop {
namespace {
constexpr double kDragZ = 200;
}  // namespace

void Block::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    _tag = common::Params::integer(params, "tag", 1);
    _width = std::max(1, common::Params::integer(params, "width", 1));
    if (params.contains("info") && params["info"].is_array())
        for (const auto& f : params["info"]) _info.push_back(f.is_number_integer() ? f.get<int>() : 0);
    // Makes the flags match the width, as the grid is given both: width 3 with flags 1, 1 becomes
    // 1, 1, 0, and surplus flags are cut.
    _info.resize(static_cast<std::size_t>(_width), 0);
    setPicture("toyshop/static/blocks/popup/" + std::to_string(std::clamp(_tag, 1, 5)) + ".png");
    setAnchorPoint({0.5, 0});
    setTouchEnabled(true);
}

engine::Vec2 Block::convertToPos(GridPos g) const {
    const engine::Vec2 start = _popup ? _popup->_starPos : engine::Vec2{66, 50};
    const engine::Vec2 range = _popup ? _popup->_gridRange : engine::Vec2{46, 46};
    // Half the width is added because the anchor is the bottom centre: a brick two cells wide at
    // {3, 0} gets x = 66 + 46 * 4 = 250 and y = 50. onTouchEnded inverts this formula, so the two
    // must change together.
    return {start.x + range.x * (g.x + _width / 2.0), start.y + range.y * g.y};
}

void Block::updateZ() { setLocalZOrder(PopupBlocks::kBrickZ + 10 * _gridPos.y + _gridPos.x); }

int Block::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    if (!_popup || !getParent()) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    // A touch on a brick never closes the popup, even when the brick cannot move now.
    if (_finger >= 0 || !_isCanTouch || !_popup->_canTouch) return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
    if (_isPickLock) {
        // _gridPos.y + 2 is the row just above the brick, counted from 1: a brick at y 0 lies in
        // row 1 and asks about row 2. No answer counts as free.
        if (_popup->isFill(_gridPos.x + 1, _gridPos.y + 2, _width).value_or(false)) return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
        _popup->updateState(_gridPos.x, _gridPos.y + 1, *this, false);
        _isPickLock = false;
    }
    _finger = touches.idAt({x, y});
    stopAllActions();
    setRotation(0);
    setScale(1);
    setLocalZOrder(kDragZ);
    // Keeps the distance between finger and anchor, so the brick does not jump to the finger on
    // the first move.
    _grab = getPosition() - getParent()->convertToNodeSpace({x, y});
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void Block::onTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger || !getParent()) return;
    setPosition(getParent()->convertToNodeSpace({x, y}) + _grab);
}

void Block::onTouchEnded(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger || !_popup) return;
    _finger = -1;
    const engine::Vec2 p = getPosition();
    const engine::Vec2 start = _popup->_starPos;
    const double cell = _popup->_gridRange.x;
    const int gx = static_cast<int>(std::lround((p.x - start.x) / cell - _width / 2.0));
    const bool overPedestal = gx >= 0 && gx + _width <= BlockGrid::kColumns && p.y >= start.y;
    BlockGrid::Rest rest;
    if (overPedestal) {
        const int held = static_cast<int>(std::floor((p.y - start.y) / _popup->_gridRange.y)) + 1;
        // The search starts one row above both the held height and the top of the pile. With p.y =
        // 150 the held row is floor(100 / 46) + 1 = 3; if topRow() is 5, the call gets 6.
        rest = _popup->getMaxHeightInfo(gx, std::max(held, _popup->_listState.topRow()) + 1, _width);
    }
    if (!overPedestal || !rest.isCanPlace) {
        if (_inTray) backToTray();
        else fall();
        return;
    }
    _gridPos = {gx, rest.height};
    _isPickLock = true;
    zk::A::line({{"moveTo", 0.1, convertToPos(_gridPos)}}).at(this);
    updateZ();
    _popup->updateState(gx, rest.height + 1, *this, true);
    // Only a brick leaving the tray is replaced; clearing the flag also means that it falls,
    // rather than flies back, if it later finds no rest.
    if (_inTray) {
        _inTray = false;
        _popup->loadBlock(_tag);
    }
}

void Block::backToTray() {
    // Blocks a new grab until the flight has ended.
    _isCanTouch = false;
    setLocalZOrder(PopupBlocks::kTrayZ);
    Block* self = this;
    zk::A::line({{"union", zk::Step::List{{"moveTo", 0.2, _trayPos}, {"rotateTo", 0.2, _trayAngle}, {"scaleTo", 0.2, _trayScale}}},
                 {"fn", [self] { self->_isCanTouch = true; }}})
        .at(this);
}

// A brick from the pedestal that cannot rest falls out of the popup; the tray keeps its
// own bricks, so no brick is added.
void Block::fall() {
    _isCanTouch = false;
    zk::A::line({{"union", zk::Step::List{{"moveBy", 0.4, engine::Vec2{0, -300}}, {"fadeOut", 0.4}}}, {"remove"}}).at(this);
}

}  // namespace korvel_mall::toyshop
