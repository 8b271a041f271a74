#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace common {

// The screen-fixed layer `_fixedNode` of the world root: it stays on screen while the
// world scrolls (z 999999, scale 1 / KORVEL_BG_SCALE2) and holds the host's bars and
// screen icons. A popup sends the icons away while it is open and brings them back
// when it closes.
class FixedLayer : public engine::Node {
public:
    static std::shared_ptr<FixedLayer> create();
    std::string typeName() const override { return "FixedLayer"; }

    // Sends the screen icons away (a popup opened).
    virtual void exitAllIcons();
    // Brings the screen icons back.
    virtual void enterAllIcons();
    // Lets the icons take touches again after a drag that hid them (DIY room).
    virtual void updateIconTouch();

    bool iconsShown() const { return _iconsShown; }

protected:
    bool _iconsShown = true;
};

}  // namespace common
