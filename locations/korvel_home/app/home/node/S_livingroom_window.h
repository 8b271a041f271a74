#pragma once

#include <string>

#include "locations/korvel_home/app/home/node/S_kitchen_window.h"

namespace korvel_home {

// The living room's curtained window: the kitchen window's twin with its own pictures,
// places and a narrower sill.
class S_livingroom_window : public S_kitchen_window {
public:
    std::string TAG() const override { return "S_livingroom_window"; }
    const Look& look() const override;
};

}  // namespace korvel_home
