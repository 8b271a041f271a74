#pragma once

#include <string_view>

namespace korvel_mall::gamingshop {

// The arcade's starting layout: what a first visit (or a reset) builds before anything
// has been moved. A JSON array of layout records in build order, left to right through
// the three screens (children after their holder):
//
//   {"node": "S_cashier", "params": {"position": [700, 170], "z": -1700}, "child": [ ... ]}
//
// Positions are [x, y] in the holder's unscaled units (world units of the 4368-unit
// strip at the top level); floor pieces take the depth -10 x y. The exit door holds its
// two barrier posts; the counter holds the cash register, the cotton-candy machine, four
// coins and two banknotes on its tops; the cabinet holds the speaker. The belt and the
// light grid start empty. The racing machine comes before its motorbike seat.
//
// The text is compiled into the program; the view stays valid for its lifetime.
std::string_view configJson();

}  // namespace korvel_mall::gamingshop
