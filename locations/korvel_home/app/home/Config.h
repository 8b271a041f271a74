#pragma once

#include <string_view>

namespace korvel_home {

// The home's starting layout: what a first visit (or a reset) builds before
// anything has been moved. The text is a JSON array of layout records, listed
// in build order (top-level records left to right through yard, kitchen,
// living room, bedroom and bathroom; children after their holder):
//
//   {"node": "S_sofa", "params": {"position": [2789.1, 198.2], ...}, "child": [ ... ]}
//
// - "node"   the type name of the object to build.
// - "params" its construction parameters, passed to the type as they stand.
//            Positions, anchors and other points ("position", "openPos",
//            "otherPos", "anchor") are two-element arrays [x, y], in the
//            holder's unscaled units (world units of the home's strip at the
//            top level). Flags such as "isFilpX" are JSON booleans.
// - "child"  present only on holders: the records built inside the object.
//            A holder that starts empty keeps an empty list.
//
// The packaged foods (inside the rice bag, the noodle bag and the two
// instant-noodle cups) carry no "position": their package places them.
//
// The text is compiled into the program; the returned view stays valid for
// the program's lifetime.
std::string_view configJson();

}  // namespace korvel_home
