#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/LaundryKnob.h"

namespace korvel_diyroom {

// The start knob of the washing machine (S_washer).
class S_washer_button : public LaundryKnob {
public:
    S_washer_button() : LaundryKnob("s_washer_button", "diyroom/static/machine/washer/button.png") {}
    std::string TAG() const override { return "S_washer_button"; }
};

}  // namespace korvel_diyroom
