#pragma once

#include <optional>
#include <string>

#include "common/bases/S_baseSurface.h"

namespace common {

// A machine that hands out one thing at a time: a capsule-toy machine, a drinks machine,
// a cash machine, a coffee machine. A tap presses it (a short squash and its sound) and,
// while its tray is empty, a thing of the traits' `gives` type and tag comes out into the
// tray; it is saved there at once, so it stays over visits until it is taken. The tray
// is the surface band of the traits and takes things back, within its capacity. A
// child's taps in a row never fill the shop: the next thing comes only once the tray is
// empty again.
class S_baseDispenser : public S_baseSurface {
public:
    static constexpr const char* kPressSound = "sfx26110036";
    // The thing drops into the tray from this far above it.
    static constexpr double kDropFrom = 30;
    static constexpr double kDropTime = 0.2;

    std::string TAG() const override { return "S_baseDispenser"; }
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // The press, and the thing it gives (nullptr when the tray is not empty, nothing is
    // given, or its type is unknown).
    DynamicNode* press();
    // Where a given thing's bottom centre rests: the tray's middle.
    engine::Vec2 trayPoint() const;
    int pressCount() const { return _presses; }

private:
    std::optional<engine::Vec2> _rest;
    int _presses = 0;
};

}  // namespace common
