#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

// A butterfly or a glowworm of the mermaids' dream (supplied with the host; this
// stand-in keeps what the pond asks of it). It lists itself among the main layer's
// flying insects, so that the dream's end sends off those restored from an earlier
// visit too; it flies about its place by itself and stops while carried; leaveAction
// makes it fly off for good, its saved record forgotten.
class FlyInsect : public common::GenericItem {
public:
    // The flight: legs to random points within this far of its place, each taking
    // kLegMin to kLegMax seconds.
    static constexpr double kRangeX = 200;
    static constexpr double kRangeY = 80;
    static constexpr int kLegMin = 2;
    static constexpr int kLegMax = 3;
    // Let go on the floor, it takes off again after this long.
    static constexpr double kRestTime = 1;
    // Its departure: up and away while fading out.
    static constexpr double kLeaveTime = 2;
    static constexpr engine::Vec2 kLeaveBy{600, 400};

    std::string TAG() const override { return "FlyInsect"; }
    void onRender() override;
    void initData() override;
    void carryMoved() override;
    void carryEnded() override;
    // Flies about from where it is now.
    void flyAbout();
    void leaveAction();

    engine::Vec2 _home;
    bool _isLeaving = false;

private:
    void nextLeg();
};

}  // namespace korvel_mermaidpark
