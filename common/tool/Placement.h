#pragma once

#include <optional>

#include "common/objects/PlaceParams.h"
#include "engine/Node.h"

namespace common {

class DynamicNode;

// The two operations that decide where a carried item or character finally rests.
// They are used everywhere from start-up on; their room clamps act only while the
// running main layer's scene id is 30 (the DIY room).
class Placement {
public:
    static constexpr int kDiyRoomSceneId = 30;
    static constexpr const char* kFallSound = "sfx26101020";

    // Lets node fall to params.pos on its floor node. Returns the fall time, or nothing
    // when the node is missing, released or has no parent. force settles at once.
    static std::optional<double> placeNodeToFloor(DynamicNode* node, const PlaceParams& params, bool force);
    // Sets node onto parent at depth z keeping its coordinates; hops, locks and saves.
    // Returns the node, or nullptr when it is missing or released.
    static DynamicNode* placeNode(DynamicNode* node, engine::Node* parent, const PlaceParams& params);

    // The fall time for a drop of height units: height / 600 (times the factor); 0.1 s
    // when the node rises.
    static double fallTime(double height, std::optional<double> timeFactor);
};

}  // namespace common
