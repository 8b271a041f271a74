#pragma once

#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "common/registry/HostPieceTraits.h"

namespace common {

// A button or a key: a tap presses it (a short squash and back) and plays its sound. A
// key of the second kind (record typeId 2, the black piano keys) or a button on the
// right-hand side (dir "Right") plays the second sound of its traits; the others the first. A
// button on a toilet (S_baseClosestool) also flushes it. Drops go on to what lies behind.
class S_baseButton : public StaticNode {
public:
    static constexpr const char* kPressSound = "sfx26110036";
    static constexpr double kPressScale = 0.88;
    static constexpr double kPressTime = 0.08;

    std::string TAG() const override { return "S_baseButton"; }
    void configure(const HostPieceTraits& traits) { _traits = traits; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // The press: squash, sound, and the toilet's flush.
    void press();
    // A press's look on any piece: a short squash from its rest scale and back.
    static void squash(engine::Node& piece, engine::Vec2 rest);
    // The sound a press plays.
    const char* pressSound() const;
    // How often it was pressed during the visit.
    int pressCount() const { return _presses; }

    HostPieceTraits _traits;
    int _typeId = 1;
    bool _hasTypeId = false;
    std::string _dir;

private:
    int _presses = 0;
    std::optional<engine::Vec2> _rest;
};

}  // namespace common
