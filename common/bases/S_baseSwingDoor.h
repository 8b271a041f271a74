#pragma once

#include <string>

#include "common/bases/S_baseDoor.h"
#include "common/registry/HostPieceTraits.h"

namespace common {

// A door that a tap opens and the next tap closes, with its open and close sounds:
// glass doors, cupboard and toilet doors, a tent's flap. Status 1 closed, 2 open, saved
// in the record's status; the record's position stays the closed place, so the door
// opens and closes at the same two places on every visit.
//
// A door with an openPos in its record (or DoorOpening::Move) moves by that offset when
// it opens; the others fold toward their hinge (tag 2 hinges at the right edge, any
// other tag at the left). A closed door refuses drops, so they reach what lies behind;
// it is drawn in front of its holder's things (kFrontZ, unless the record gives a
// depth) and takes the taps on it, and a surface does not let go of what stands behind
// it (S_baseSurface::canTakeOut).
class S_baseSwingDoor : public S_baseDoor {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr double kFrontZ = 1000;
    static constexpr double kSwingTime = 0.25;
    // The hinged doors' sounds (a cupboard door's).
    static constexpr const char* kCupboardOpen = "sfx26109032";
    static constexpr const char* kCupboardClose = "sfx26109033";
    // A passage door's (the toilet's).
    static constexpr const char* kPassageOpen = "sfx26104040";
    static constexpr const char* kPassageClose = "sfx26104041";

    std::string TAG() const override { return "S_baseSwingDoor"; }
    void configure(const HostPieceTraits& traits) { _traits = traits; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    void doorEvent() override;
    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;

    bool isOpen() const { return _status == kOpen; }
    // Sets the look of the state at once (no sound).
    void showState(bool animate);

    HostPieceTraits _traits;
    engine::Vec2 _closePos;
    std::optional<engine::Vec2> _openOffset;

private:
    bool hingeRight() const { return _tag == 2; }
    bool _hasZ = false;
};

}  // namespace common
