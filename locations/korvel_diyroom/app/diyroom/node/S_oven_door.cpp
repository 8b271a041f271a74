/*
 * Folds the oven's door open or shut and passes each change on to the oven. A tap reaches
 * doorEvent, which flips the status, runs openDoor or closeDoor, stops or starts the oven and
 * saves the status. _isDoorMove blocks further taps until the movement's last callback clears it.
 * On loading, initData shows an open door at once, without sound or animation. _position stays the
 * closed place throughout, and both the open and the closed position are worked out from it.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_oven_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_oven.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {
constexpr engine::Vec2 kParticlePlace{110, 10};
constexpr double kParticleZ = 500;
}  // namespace

void S_oven_door::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = "s_oven_door";
    _tag = common::Params::integer(params, "tag", 1);
    _imgPre = common::Params::text(params, "imgPre", "diyroom/static/oven/" + std::to_string(_tag) + "/door/");
    _imgName = _imgPre + "1.png";
    // Anything but 1 is read as closed, which keeps the status to the two values that doorEvent's
    // flip relies on.
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    _anchor = engine::Vec2{0.5, 0};
}

S_oven* S_oven_door::oven() const { return dynamic_cast<S_oven*>(getParent()); }

void S_oven_door::loadOther() {
    // The oven holds the door weakly and asks it for its status, so this link must exist before
    // doorOpen can answer true.
    if (S_oven* o = oven()) o->_door = std::static_pointer_cast<S_oven_door>(shared_from_this());
    const engine::Size s = getContentSize();
    if (_tag == 2) {
        _red = common::Tool::addPicture(*this, "diyroom/static/oven/2/door/red.png", {s.width / 2, s.height / 2}, 0);
    } else {
        _red = common::Tool::loadMask({s.width - 2, s.height - 1}, kGlowColour, 0);
        _red->setAnchorPoint({0.5, 0.5});
        _red->setPosition(s.width / 2, s.height / 2);
        addChild(_red, -1);
    }
    _red->setOpacity(0);
}

void S_oven_door::showOpen() {
    setPicture(_imgPre + "2.png");
    // Counted from the saved closed place and not from the present one, so repeated opening does
    // not lift the door further.
    if (_tag == 2) setPositionY(_position.y + kModel2Lift);
}

void S_oven_door::initData() {
    if (_status != kOpen) return;
    _red->setVisible(false);
    // The open door hangs below its hinge.
    setAnchorPoint({0.5, 1});
    showOpen();
}

void S_oven_door::doorEvent() {
    if (_isDoorMove) return;
    // Swaps the two states: 1 % 2 + 1 = 2 and 2 % 2 + 1 = 1.
    _status = _status % 2 + 1;
    stopAllActions();
    S_oven* o = oven();
    if (_status == kOpen) {
        openDoor();
        if (o) o->stopWork();
    } else {
        closeDoor();
        if (o) o->doWork();
    }
    setParam("status", _status);
}

void S_oven_door::openDoor() {
    // An open door steps out of drop detection, so that it does not catch food meant for the oven
    // behind it.
    _ignoreDetect = true;
    _isDoorMove = true;
    _red->stopAllActions();
    _red->setVisible(false);
    zk::soundEffect().play(kOpenSound);
    if (S_oven* o = oven()) {
        auto steam = common::Tool::createParticle(kOpenParticle, o);
        steam->setPosition(kParticlePlace);
        steam->setLocalZOrder(kParticleZ);
    }
    setAnchorPoint({0.5, 1});
    zk::A::at(this, {{"fn", [this] {
                          showOpen();
                          // The record keeps the closed place (model 2's open door stands higher).
                          updateNodeData(_position);
                          _isDoorMove = false;
                      }}});
}

void S_oven_door::closeDoor() {
    _ignoreDetect = false;
    _isDoorMove = true;
    zk::soundEffect().play(kCloseSound);
    setAnchorPoint({0.5, 0});
    // Undoes model 2's lift as well, now that the anchor is back at the bottom edge.
    setPosition(_position);
    // The scale is read before the squash, so the door returns exactly to it after 0.1 s down and
    // 0.05 s back.
    const double sx = getScaleX(), sy = getScaleY();
    zk::A::at(this, {{"fn", [this] {
                          setPicture(_imgPre + "1.png");
                          heating();
                      }},
                     {"scaleTo", kSquashTime, sx * kSquash, sy * kSquash},
                     {"scaleTo", kBackTime, sx, sy},
                     {"fn", [this] { _isDoorMove = false; }}});
}

// Four steps of 0.5 s make up the glow. The food is told to ripen as the glow starts, not when it
// ends.
void S_oven_door::heating() {
    _red->stopAllActions();
    _red->setVisible(true);
    _red->setOpacity(0);
    zk::A::at(_red, {{"fadeTo", kGlowStep, 150}, {"fadeTo", kGlowStep, 50}, {"fadeTo", kGlowStep, 120},
                     {"fadeTo", kGlowStep, 0}});
    S_oven* o = oven();
    if (!o) return;
    // Walks a copy of the child list, so a change to the children during ripening cannot upset the
    // loop.
    for (const auto& c : std::vector<engine::NodePtr>(o->getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (item && item->isItem() && S_oven::isFood(*item) && item->_status == 1 &&
            S_oven::liesInside(*item, item->getPositionY()))
            item->ripening(true);
    }
}

// Characters are refused here, as is everything when the door has no oven for a parent; otherwise
// the oven's answer is passed on.
bool S_oven_door::staticJudgeNode(common::DynamicNode& node, bool behind) {
    S_oven* o = oven();
    if (!o || !node.isItem()) return false;
    return o->staticJudgeNode(node, behind);
}

}  // namespace korvel_diyroom
