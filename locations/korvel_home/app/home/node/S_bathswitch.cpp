#include "locations/korvel_home/app/home/node/S_bathswitch.h"

#include "common/bases/S_baseSink.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_bathswitch::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_bathswitch";
    _status = kClosed;
}

std::string S_bathswitch::picture(int status) const {
    return "home/static/bathtub/switch/" + std::to_string(_tag) + (status == kOpen ? "_1.png" : ".png");
}

void S_bathswitch::loadDisplay() {
    _imgName = picture(kClosed);
    common::StaticNode::loadDisplay();
}

bool S_bathswitch::onTouchBegan2(double, double, const engine::TouchEvent&) {
    touchEvent();
    return true;
}

void S_bathswitch::touchEvent() {
    if (_isTouch) return;
    _isTouch = true;
    _status = _status == kOpen ? kClosed : kOpen;
    auto* tub = dynamic_cast<common::S_baseSink*>(getParent());
    if (_status == kClosed) {
        zk::soundEffect().play(kCloseSound);
        closeAction();
        if (tub) tub->stopWater(waterType());
    } else {
        zk::soundEffect().play(kOpenSound);
        openAction();
        if (tub) tub->waterFlowsOut(waterType());
    }
}

void S_bathswitch::openAction() { turn(kOpen); }

void S_bathswitch::closeAction() { turn(kClosed); }

// The knob squashes and comes back, then shows its new picture and can turn again.
void S_bathswitch::turn(int status) {
    const double s = _size / holderSize();
    zk::A::line({{"scaleTo", kTurnStep, s * 1.1, s * 0.9},
                 {"scaleTo", kTurnStep, s},
                 {"fn", [this, status] {
                      setPicture(picture(status));
                      _isTouch = false;
                  }}})
        .at(this);
}

// A drop on the knob is the tub's to judge; what the tub refuses goes on to the next
// piece or the floor, so it never stays hanging on the knob.
bool S_bathswitch::staticJudgeNode(common::DynamicNode& node, bool behind) {
    auto* tub = dynamic_cast<common::StaticNode*>(getParent());
    return tub && tub->staticJudgeNode(node, behind);
}

}  // namespace korvel_home
