#pragma once

#include <optional>

#include "engine/math/Vec2.h"

namespace common {
class SceneObject;
class WorldRoot;
}  // namespace common

namespace reliability {

// The few pieces that by the game's own rules do not come back where they stood when the
// location was left, with what they hold:
//   - a vehicle on the garage's raised hoist is set at the raised vehicle height when the
//     hoist is built raised (one dropped onto the raised hoist lies 5 units lower until then);
//   - a DIY room drawer pulled out comes back pushed in (every build starts pushed in);
//   - the nursery's UFO lamp, up out of view during its star-night show, comes back at its
//     place in the layout;
//   - a character waiting in the hub's mall gate for the first visit's walk out comes back
//     on the floor in front of the gate, where its walk starts;
//   - the park mountain's stone door, opened by a tap, sinks back a little below the top
//     mark it rose past, and comes back standing at the top mark, up to 10 units higher.
// Anything else is looked for where it stood.
class RoundTripRules {
public:
    // Where o will stand, in world units, once the location is entered again, when one of
    // these rules moves it or a holder of it; nothing when it comes back where it stands.
    static std::optional<engine::Vec2> placeOnEntering(const common::SceneObject& o, const common::WorldRoot& root);

    // Whether a finger reaches o through a piece that carries it, though o itself lies past
    // the ends of the world a scroll brings on screen (left to right, in world units): a
    // thing in a carriage of the toy shop's train standing with its rear in the right
    // tunnel comes out with the train when a tap on the part of it that shows starts it.
    static bool reachedThroughItsCarrier(const common::SceneObject& o, const common::WorldRoot& root, double left,
                                         double right);
};

}  // namespace reliability
