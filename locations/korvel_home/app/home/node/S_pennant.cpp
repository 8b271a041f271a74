/*
 * Toggles a hanging banner between down and raised on tap. ctor reads the saved status and keeps
 * the record's position as the down place; initData puts a banner saved as raised straight into
 * that look, without sound or frames. A tap reaches clickEvent, which flips the status and starts
 * pullUp or pullDown. _isDoorMove is set there and cleared by the last step of either animation,
 * so taps in between change nothing.
 */
#include "locations/korvel_home/app/home/node/S_pennant.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/geometry/TH.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
constexpr const char* kUpSound = "sfx26102046";
constexpr const char* kDownSound = "sfx26102047";
constexpr int kFrames = 4;
const std::string kRaisedPicture = std::string(S_pennant::kFolder) + "5.png";
}  // namespace

void S_pennant::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_pennant";
    _status = common::Params::integer(params, "status", kDown);
    _pos = _position;
    _imgName = std::string(kFolder) + "1.png";
}

void S_pennant::initData() {
    if (_status != kUp) return;
    setPicture(kRaisedPicture);
    // Counted from the down place, not the current one, so repeated raising cannot add up: with
    // _pos.y at 100 the banner hangs at 174.
    setPositionY(_pos.y + kRaise);
}

bool S_pennant::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    // Only the cloth itself answers; a touch through a gap of the picture passes on.
    if (zk::TH::isTouchAlpha(*this, x, y)) return false;
    clickEvent();
    return true;
}

void S_pennant::clickEvent() {
    if (_isDoorMove) return;
    _isDoorMove = true;
    _status = _status == kDown ? kUp : kDown;
    if (_status == kUp) pullUp();
    else pullDown();
    // Written into the record; the layout reaches the store with the next save.
    setParam("status", _status);
}

void S_pennant::pullUp() {
    zk::soundEffect().play(kUpSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"image", kFolder, kFrames, kFrameTime}, {"fn", [weak] {
                         auto self = std::dynamic_pointer_cast<S_pennant>(weak.lock());
                         if (!self) return;
                         self->setPicture(kRaisedPicture);
                         self->setPositionY(self->_pos.y + kRaise);
                         self->_isDoorMove = false;
                     }}});
}

void S_pennant::pullDown() {
    zk::soundEffect().play(kDownSound);
    // Moves down before the reversed frames, while pullUp moves after its frames, so both
    // animations run at the down place.
    setPositionY(_pos.y);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"reverse", {"image", kFolder, kFrames, kFrameTime}}, {"fn", [weak] {
                         if (auto self = std::dynamic_pointer_cast<S_pennant>(weak.lock())) self->_isDoorMove = false;
                     }}});
}

bool S_pennant::staticJudgeNode(common::DynamicNode& node, bool) {
    placeFloor(node, 0, true);
    return true;
}

}  // namespace korvel_home
