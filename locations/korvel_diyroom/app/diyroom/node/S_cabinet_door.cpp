/*
 * Swings a cabinet door between two pictures and two points. Taps and the silent restore in
 * initData both pass through doorEvent, which picks openDoor or closeDoor from _status and then
 * saves it. _isDoorMove locks out a new swing while one is under way, and _shownOpen records which
 * picture is up, which can differ from _status. Mirroring rewrites the points in place, so later
 * swings use the mirrored ones.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_cabinet_door.h"

#include "common/bases/BaseFurniture.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
// Door 2 is the right-hand one, and any other number gets the left-hand points. Models 1, 3 and 4
// share the default pair.
S_cabinet_door::Points S_cabinet_door::tablePoints(int parentModel, int door) {
    const bool right = door == 2;
    switch (parentModel) {
    case 2:
        return right ? Points{{358.0, 136.3}, {336.3, 152}} : Points{{24.2, 136.3}, {41.6, 152}};
    case 5:
        return right ? Points{{259, 64}, {251.7, 68.0}} : Points{{28.6, 64}, {37.6, 68.0}};
    default:
        return right ? Points{{301.8, 130}, {254.4, 155.0}} : Points{{-19, 130}, {30.0, 155.0}};
    }
}

void S_cabinet_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_cabinet_door";
    _tag = common::Params::integer(params, "tag", 1);
    // The hinge sits on the outer edge, right for door 2 and left otherwise, unless an anchor has
    // already been set.
    if (!_anchor) _anchor = _tag == 2 ? engine::Vec2{1, 0.5} : engine::Vec2{0, 0.5};
    _status = common::Params::integer(params, "status", kClosed);
    // Any saved value other than 1 counts as closed, so the picture name and the toggle see just 1
    // or 2.
    if (_status != kOpen) _status = kClosed;
    _parentTag = common::Params::integer(params, "parentTag", 1);
    _imgPre = common::Params::text(params, "imgPre",
                                   "diyroom/static/s_doorcabinet/" + std::to_string(_parentTag) + "/");
    _imgName = picture(kClosed);
    const Points table = tablePoints(_parentTag, _tag);
    const auto info = params.find("doorInfo");
    // A copy of its own: the points change when the door mirrors.
    _doorInfo = info != params.end() && info->is_object() ? *info : nlohmann::json::object();
    // Each point falls back to the table by itself, so doorInfo may give one of the two.
    _points = {common::Params::point(_doorInfo, "open", table.open), common::Params::point(_doorInfo, "close", table.close)};
    if (const auto r = _doorInfo.find("rect"); r != _doorInfo.end() && r->is_array() && r->size() == 2 &&
                                                (*r)[0].is_number() && (*r)[1].is_number())
        _rect = engine::Size{(*r)[0].get<double>(), (*r)[1].get<double>()};
}

std::string S_cabinet_door::picture(int status) const {
    return _imgPre + "door" + std::to_string(_tag) + "_" + std::to_string(status) + ".png";
}

void S_cabinet_door::loadOther() {
    setPosition(_points.close);
    setPicture(picture(kClosed));
    setScale(_size);
}

void S_cabinet_door::initData() {
    setPicture(picture(kClosed));
    setScale(_size);
    _shownOpen = false;
    // In mirrored furniture the furniture has mirrored the door by now.
    auto* holder = dynamic_cast<common::BaseFurniture*>(getParent());
    // In decoration mode the door stays shut-looking, but _status keeps its saved value for a
    // later visit.
    if (holder && holder->_isCanRenovation) return;
    doorEvent(true);
}

bool S_cabinet_door::onTouchBegan2(double, double, const engine::TouchEvent&) {
    doorEvent();
    return true;
}

void S_cabinet_door::doorEvent(bool noSnd) {
    if (_isDoorMove) return;
    _isDoorMove = true;
    // The toggle maps 1 to 1 % 2 + 1 = 2 and 2 to 2 % 2 + 1 = 1. A silent call skips it and shows
    // the present status.
    if (!noSnd) _status = _status % 2 + 1;
    if (_status == kOpen) openDoor(noSnd);
    else closeDoor(noSnd);
    setParam("status", _status);
}

void S_cabinet_door::openDoor(bool noSnd) {
    if (!noSnd) zk::soundEffect().play(kOpenSound);
    setPicture(picture(kOpen));
    setPosition(_points.open);
    _shownOpen = true;
    // Opening has no animation, so the lock is released at once; closeDoor holds it until its
    // squash ends.
    _isDoorMove = false;
    _ignoreDetect = true;
    updateNodeData();
}

void S_cabinet_door::closeDoor(bool noSnd) {
    if (!noSnd) zk::soundEffect().play(kCloseSound);
    setPosition(_points.close);
    setPicture(picture(kClosed));
    _shownOpen = false;
    // At a _size of 1 the door shrinks to 0.92 in 0.1 s and returns to 1 in 0.05 s. For those 0.15
    // s taps change nothing, and a door that was open is still no drop target.
    zk::A::at(this, {{"scaleTo", kSquashTime, _size * kSquash},
                     {"scaleTo", kBackTime, _size},
                     {"fn", [this] {
                          updateNodeData();
                          _isDoorMove = false;
                          _ignoreDetect = false;
                      }}});
}

bool S_cabinet_door::staticJudgeNode(common::DynamicNode& node, bool behind) {
    auto* holder = dynamic_cast<common::StaticNode*>(getParent());
    if (!holder) return false;
    if (holder->staticJudgeNode(node, behind)) return true;
    // What the holder does not keep falls to the floor in front of it.
    holder->placeFloor(node);
    // The drop counts as handled even when the holder refused it, since the node now has its place
    // on the floor.
    return true;
}

void S_cabinet_door::setFilpXStatus(bool flag) {
    setFlippedX(flag);
    const engine::Vec2 a = getAnchorPoint();
    _anchor = engine::Vec2{1 - a.x, a.y};
    setAnchorPoint(*_anchor);
    const double w = getParent() ? getParent()->getContentSize().width : 0;
    // In a holder 400 wide, an open x of 24.2 becomes 375.8, and a second call brings it back.
    _points.open.x = w - _points.open.x;
    _points.close.x = w - _points.close.x;
    // _shownOpen decides here, not _status: a door saved as open but built shut in decoration mode
    // must stay at its closed point.
    setPosition(_shownOpen ? _points.open : _points.close);
}

}  // namespace korvel_diyroom
