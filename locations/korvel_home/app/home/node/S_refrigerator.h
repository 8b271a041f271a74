#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/particles/ParticleSystem.h"

namespace korvel_home {

// The kitchen refrigerator: four shelf bands of food and drinks behind two hinged doors
// (S_refrigerator_door, its children). An item dropped into it goes on the band its drop
// height selects when it is short enough for that band, and shrinks below the top band;
// what it cannot take falls to the floor below. An invisible forwarding area (S_normal of
// tag 3, made anew at every build and never saved) lies over the whole inside, above the
// items, so that a drop on an item inside comes here too and no item is put on another.
//
// Positions are the refrigerator's own units, origin at its lower left corner.
class S_refrigerator : public common::StaticNode {
public:
    // Nothing taller is taken; items below the top band (they rest at or below
    // kShrinkBelow) are shown at kShrink.
    static constexpr double kMaxItemHeight = 90;
    static constexpr double kShrinkBelow = 260;
    static constexpr double kShrink = 0.8;
    static constexpr double kMinX = 14, kMaxX = 195;
    // Drops reach it up to this height above its bottom (world units).
    static constexpr double kDropHeight = 500;
    static constexpr double kAreaDepth = 4000;
    static constexpr double kAirDepth = 2999;

    // A shelf band: its lower line, the height an item must stay below, and the depth
    // its items are drawn at (less their y).
    struct Band {
        double minY;
        double maxHeight;
        double depth;
    };
    static constexpr std::array<Band, 4> kBands{{{270, 79, 4000}, {185, 82, 3000}, {115, 82, 2000}, {-5, 160, 1000}}};

    std::string TAG() const override { return "S_refrigerator"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    engine::Rect getInteractiveBox() const override;

    // Where an item dropped with its bottom middle at pos goes, if anywhere: the bottom
    // middle and the depth.
    struct Place {
        engine::Vec2 point;
        double z = 0;
        double size = 1;
    };
    std::optional<Place> judgeDynamicNode(common::DynamicNode& node, const engine::Vec2& pos);

    // Cold air when a door opens: the kept effect (re)starts, a burst and its sound.
    void loadColdParticle();
    // The kept effect stops blowing (a door closed).
    void stopColdParticle();

    std::shared_ptr<engine::ParticleSystem> _particle;
};

}  // namespace korvel_home
