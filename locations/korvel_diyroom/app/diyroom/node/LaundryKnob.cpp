/*
 * Turns taps on the knob into starts and stops of the machine's run. The machine answers runStart
 * or runStop by calling back pushDownButton or pushUpButton, and so turn, whose last step frees
 * the tap flags of knob and machine. A tap on the knob takes both flags together, so that the
 * machine's body is held off as well.
 */
#include "locations/korvel_diyroom/app/diyroom/node/LaundryKnob.h"

#include "locations/korvel_diyroom/app/diyroom/node/LaundryMachine.h"
#include "zk/actions/A.h"

namespace korvel_diyroom {

void LaundryKnob::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = _category;
    _imgName = _picture;
    _ignoreDetect = true;
    if (!_anchor) _anchor = engine::Vec2{0.5, 0.5};
}

LaundryMachine* LaundryKnob::machine() const { return dynamic_cast<LaundryMachine*>(getParent()); }

void LaundryKnob::initData() {
    LaundryMachine* m = machine();
    setRotation(m && m->isRunning() ? kOn : kOff);
}

bool LaundryKnob::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    LaundryMachine* m = machine();
    if (!m) return false;
    // In decoration mode the machine is moved by any part of it.
    if (m->_isCanRenovation) return m->touchFromPart(x, y, touches);
    if (_touchTag || m->_touchTag) return true;
    _touchTag = m->_touchTag = true;
    // With the door open no turn follows to clear the flags, so they are released here.
    if (m->isOpen()) _touchTag = m->_touchTag = false;
    else if (m->isRunning()) m->runStop();
    else m->runStart();
    return true;
}

void LaundryKnob::turn(double degrees) {
    _touchTag = true;
    // Stopping the earlier turn drops its closing callback too, so the flags stay set until the
    // newest turn ends.
    if (_turnAct) stopAction(_turnAct);
    std::weak_ptr<engine::Node> self = weak_from_this();
    _turnAct = zk::A::at(this, {{"easing", "backOut", {"rotateTo", LaundryMachine::kKnobTurn, degrees}},
                                {"fn", [self] {
                                     auto k = std::dynamic_pointer_cast<LaundryKnob>(self.lock());
                                     if (!k) return;
                                     k->_touchTag = false;
                                     if (LaundryMachine* m = k->machine()) m->_touchTag = false;
                                 }}});
}

}  // namespace korvel_diyroom
