#pragma once

#include <string>

#include "common/bases/S_tap.h"

namespace korvel_home {

// The washbasin's tap (tag 2), which turns the basin's water on and off like the kitchen
// tap, and the bathtub's spout (tag 1), which only shows: the tub's knobs run its water.
class S_tap2 : public common::S_tap {
public:
    static constexpr int kSpout = 1;
    static constexpr int kBasinTap = 2;

    std::string TAG() const override { return "S_tap2"; }

protected:
    bool turnsWater() const override { return _tag == kBasinTap; }
};

}  // namespace korvel_home
