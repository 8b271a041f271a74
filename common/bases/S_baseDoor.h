#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// The base of the pieces that open and close with a tap (appliance doors, windows): a
// tap on the piece calls doorEvent, which each door answers with its own toggle. The
// base keeps no state of its own.
class S_baseDoor : public StaticNode {
public:
    std::string TAG() const override { return "S_baseDoor"; }

    // A tap on the door: doorEvent, and the touch is taken.
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Opens a closed door or closes an open one; the base does nothing.
    virtual void doorEvent() {}
};

}  // namespace common
