/*
 * Swaps the door between a closed and an open picture, each with its own anchor and position, and
 * tells the holder to start or stop heating. doorEvent changes and saves the state first, then
 * openDoor or closeDoor animates it, and the end of bounce unlocks the next tap. The parent plays
 * two parts, found by separate casts: a SceneObject that mirrors _status and a DisinfectHeater
 * that does the work.
 */
#include "locations/korvel_nursery/app/nursery/node/S_disinfect_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/node/DisinfectHeater.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_nursery {

void S_disinfect_door::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = "s_oven_door";
    // Any saved value other than 1 counts as closed, so later code meets only the two known
    // states.
    if (_status != kOpen) _status = kClosed;
    _imgName = kClosedPicture;
    // Built closed at its hinge; initData swings a door saved open.
    _anchor = engine::Vec2{1, 0.5};
}

// Null when there is no parent or the parent is no heater, so callers test the result.
DisinfectHeater* S_disinfect_door::heater() const { return dynamic_cast<DisinfectHeater*>(getParent()); }

void S_disinfect_door::loadOther() {
    if (DisinfectHeater* h = heater()) h->_door = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    _red = common::Tool::loadMask({95, 71}, {255, 84, 20}, 0);
    _red->setAnchorPoint({0, 0});
    _red->setPosition({0, 5});
    addChild(_red, -1);
}

// Restores the look without sound or bounce. It does not start the heating: for the cabinet,
// S_disinfect::initData does that.
void S_disinfect_door::initData() {
    if (_status == kOpen) {
        _red->setVisible(false);
        showOpen();
    }
    if (auto* holder = dynamic_cast<common::SceneObject*>(getParent())) holder->_status = _status;
    if (DisinfectHeater* h = heater()) h->doorShown(_status == kOpen);
}

// The given position is ignored, because bounce also saves while the door stands at kOpenPos.
void S_disinfect_door::updateNodeData(std::optional<engine::Vec2>) { common::S_baseDoor::updateNodeData(kClosedPos); }

void S_disinfect_door::showOpen() {
    setPicture(kOpenPicture);
    setAnchorPoint({0, 0.5});
    setPosition(kOpenPos);
}

void S_disinfect_door::doorEvent() {
    // A tap during the bounce is dropped, so the state cannot flip twice within one swing.
    if (_isDoorMove) return;
    _status = _status == kOpen ? kClosed : kOpen;
    setParam("status", _status);
    if (auto* holder = dynamic_cast<common::SceneObject*>(getParent())) holder->_status = _status;
    // No bounce is cut off here, since _isDoorMove is true during one. Stopping a bounce elsewhere
    // would skip the step that clears the flag, and the door would ignore later taps.
    stopAllActions();
    DisinfectHeater* h = heater();
    if (_status == kOpen) {
        openDoor();
        if (h) h->stopWork();
    } else {
        closeDoor();
        if (h) h->doWork();
    }
    if (h) h->doorShown(_status == kOpen);
}

void S_disinfect_door::bounce(double x, double there, double back) {
    // The holder's size is divided out, since its scale also applies to the door: _size 1 in a
    // holder of size 2 gives s 0.5, and a stretch of 1.05 gives 0.525.
    const double s = _size / holderSize();
    zk::A::line({{"scaleTo", there, x * s, s}, {"scaleTo", back, s}, {"fn", [this] {
                                                                          updateNodeData();
                                                                          _isDoorMove = false;
                                                                      }}})
        .at(this);
}

void S_disinfect_door::openDoor() {
    _ignoreDetect = true;
    _isDoorMove = true;
    _red->stopAllActions();
    _red->setVisible(false);
    zk::soundEffect().play(kOpenSound);
    // The steam is a child of the holder, so the door's bounce does not stretch it.
    if (engine::Node* holder = getParent()) {
        auto steam = common::Tool::createParticle(kSteam, holder);
        steam->setPosition({60, 10});
        steam->setScaleX(0.8);
        steam->setLocalZOrder(500);
    }
    showOpen();
    bounce(1.05, 0.1, 0.1);
}

void S_disinfect_door::closeDoor() {
    _ignoreDetect = false;
    _isDoorMove = true;
    zk::soundEffect().play(kCloseSound);
    setPicture(kClosedPicture);
    // The closed door hangs by its right edge and the open one by its left, so anchor and position
    // must change together with the picture.
    setAnchorPoint({1, 0.5});
    setPosition(kClosedPos);
    heating();
    bounce(0.97, 0.1, 0.05);
}

void S_disinfect_door::heating() {
    _red->setVisible(true);
    _red->setOpacity(0);
    engine::Node* holder = getParent();
    if (!holder) return;
    // Loops over a copy of the list, so it stays valid if ripening adds or removes children.
    for (const auto& c : std::vector<engine::NodePtr>(holder->getChildren()))
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get());
            item && item->isItem() && DisinfectHeater::bottomOf(*item) <= DisinfectHeater::kBottomLine)
            item->ripening(true);
}

bool S_disinfect_door::staticJudgeNode(common::DynamicNode& node, bool behind) {
    Main* main = Main::current();
    auto oven = main ? main->_oven.lock() : nullptr;
    // The registered oven need not be this door's parent. The test against this keeps the door
    // from calling itself without end.
    if (!oven || !oven->getParent() || oven.get() == this || _status != kOpen) return false;
    return oven->staticJudgeNode(node, behind);
}

}  // namespace korvel_nursery
