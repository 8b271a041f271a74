#pragma once

#include <optional>
#include <string>

#include "engine/math/Vec2.h"

namespace korvel {

// Where a touch of a script lands: a screen point, or the centre of a scene object's
// screen box, in both cases moved by an offset in screen units.
//
//   "640,360"          the point itself (screen coordinates: origin lower left, y up)
//   "@S_bed"           the first object built from an "S_bed" record in this location
//   "@S_bed#2+10,-5"   the second one, 10 right of and 5 below its centre
struct ScriptTarget {
    std::optional<engine::Vec2> point;  // set for a screen point
    std::string type;                   // the record type, for an object
    int index = 1;                      // which object of that type, counted from 1
    engine::Vec2 offset;
    std::string text;                   // as written, for messages

    bool isObject() const { return !point.has_value(); }
};

}  // namespace korvel
