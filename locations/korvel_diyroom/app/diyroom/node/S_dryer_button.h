#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/LaundryKnob.h"

namespace korvel_diyroom {

// The start knob of the tumble dryer (S_dryer).
class S_dryer_button : public LaundryKnob {
public:
    S_dryer_button() : LaundryKnob("s_dryer_button", "diyroom/static/machine/dryer/button.png") {}
    std::string TAG() const override { return "S_dryer_button"; }
};

}  // namespace korvel_diyroom
