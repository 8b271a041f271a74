#pragma once

#include "engine/math/Vec2.h"

namespace common {
class StaticNode;
}  // namespace common

namespace korvel_mermaidpark {

// An item that acts on the sand itself when let go over the sandpit, instead of being put
// down: the sandpit hands it the hole of the cell or the sandpit (target), the point there
// and the depth of the cell.
class SandTool {
public:
    virtual ~SandTool() = default;
    // Whether the tool acts now (its status above 0).
    virtual bool sandToolActive() const = 0;
    virtual void sandEvent(common::StaticNode& target, const engine::Vec2& point, double z) = 0;
};

}  // namespace korvel_mermaidpark
