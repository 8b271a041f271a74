#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_garage {

// A star item. The ball maze's star (tag 1) keeps the look it had in the maze: the star
// that bursts out of the panel when the ball reaches it, and falls to the floor in front
// of the door, is the star the child rolled the ball to. Other stars (the freezer's) show
// their own picture.
class D_star : public common::GenericItem {
public:
    std::string TAG() const override { return "D_star"; }
    void loadDisplay() override;
};

}  // namespace korvel_garage
