/*
 * Draws and swings the door piece of a laundry machine. A tap starts openDoor or closeDoor,
 * whichever fits the machine's _doorStatus; both write the new status into the machine at once,
 * then queue a chain of timed steps that swaps the picture while the door is narrow and calls the
 * machine's method of the same name. swingEnded closes both chains and clears _isDoorMove and
 * _touchTag, which hold off taps until then. The parent must be a LaundryMachine, or taps and
 * moves do nothing.
 */
#include "locations/korvel_diyroom/app/diyroom/node/LaundryDoor.h"

#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/node/LaundryMachine.h"
#include "zk/actions/A.h"

namespace korvel_diyroom {
namespace {
constexpr double kPress = 0.95, kPressTime = 0.1, kBackTime = 0.05;
constexpr double kSkew = 5;
}  // namespace

void LaundryDoor::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = _category;
    _imgName = kClosedPicture;
    _ignoreDetect = true;
    if (!_anchor) _anchor = engine::Vec2{0, 0.5};
}

LaundryMachine* LaundryDoor::machine() const { return dynamic_cast<LaundryMachine*>(getParent()); }

double LaundryDoor::restScale() const {
    auto* holder = dynamic_cast<const common::SceneObject*>(getParent());
    return holder && holder->_size != 0 ? _size / holder->_size : _size;
}

void LaundryDoor::initData() {
    LaundryMachine* m = machine();
    changeDoorStatus(m && m->isOpen());
    updateNodeData(_position);
}

bool LaundryDoor::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    LaundryMachine* m = machine();
    if (!m) return false;
    // In decoration mode the machine is moved by any part of it.
    if (m->_isCanRenovation) return m->touchFromPart(x, y, touches);
    if (_touchTag) return true;
    _touchTag = true;
    if (_isDoorMove) return true;
    if (m->isOpen()) closeDoor();
    else openDoor();
    return true;
}

void LaundryDoor::openDoor() {
    LaundryMachine* m = machine();
    if (!m) return;
    _isDoorMove = true;
    // The status changes before the animation, so from this moment the machine starts no run on a
    // tap; its own openDoor follows 0.15 s later, after the press.
    m->_doorStatus = LaundryMachine::kOpen;
    const double r = restScale();
    std::weak_ptr<engine::Node> self = weak_from_this();
    auto door = [self] { return std::dynamic_pointer_cast<LaundryDoor>(self.lock()); };
    zk::A::at(this, {{"scaleBy", kPressTime, kPress},
                     {"scaleTo", kBackTime, r},
                     {"fn", [door] {
                          if (auto d = door(); d && d->machine()) d->machine()->openDoor();
                      }},
                     {"union", {"scaleTo", 0.1, 0.2 * r, r}, {"skewTo", 0.1, 0, kSkew}},
                     {"fn", [door, r] {
                          if (auto d = door()) {
                              // changeDoorStatus puts the scale and skew back to rest, so the
                              // narrow, skewed start of the unfolding has to be set after it.
                              d->changeDoorStatus(true);
                              d->setScaleX(0.2 * r);
                              d->setSkewY(-kSkew);
                          }
                      }},
                     {"union", {"scaleTo", 0.07, r}, {"skewTo", 0.07, 0, 0}},
                     {"fn", [door] {
                          if (auto d = door()) d->swingEnded();
                      }}});
}

void LaundryDoor::closeDoor() {
    LaundryMachine* m = machine();
    if (!m) return;
    _isDoorMove = true;
    m->_doorStatus = LaundryMachine::kClosed;
    const double r = restScale();
    std::weak_ptr<engine::Node> self = weak_from_this();
    auto door = [self] { return std::dynamic_pointer_cast<LaundryDoor>(self.lock()); };
    zk::A::at(this, {{"easing", "sineOut", {"skewTo", 0.1, 0, -kSkew}},
                     {"union", {"scaleTo", 0.1, 0.1 * r, r}, {"skewTo", 0.1, 0, kSkew}},
                     {"fn", [door, r] {
                          if (auto d = door()) {
                              d->changeDoorStatus(false);
                              d->setScaleX(0.2 * r);
                              d->setSkewY(-kSkew);
                          }
                      }},
                     {"union", {"scaleTo", 0.1, r}, {"skewTo", 0.1, 0, 0}},
                     {"fn", [door] {
                          // The machine's half comes 0.3 s in, once the door lies flat, and the
                          // press follows it; opening has the press first.
                          if (auto d = door(); d && d->machine()) d->machine()->closeDoor();
                      }},
                     {"scaleBy", kPressTime, kPress},
                     {"scaleTo", kBackTime, r},
                     {"fn", [door] {
                          if (auto d = door()) d->swingEnded();
                      }}});
}

// Clears both flags: a swing started by code sets only _isDoorMove, but a tap during it sets
// _touchTag too.
void LaundryDoor::swingEnded() {
    _isDoorMove = false;
    _touchTag = false;
    updateNodeData(_position);
}

void LaundryDoor::changeDoorStatus(bool isOpen) {
    if (isOpen) {
        common::Tool::changeAnchorP(*this, {1, 0.5});
        setPicture(kOpenPicture);
        setScale(restScale());
        setSkewY(0);
        setPosition(_position + kOpenOffset);
    } else {
        common::Tool::changeAnchorP(*this, {0, 0.5});
        setPicture(kClosedPicture);
        // Shut, the door hangs at its hinge again.
        setPosition(_position);
    }
}

}  // namespace korvel_diyroom
