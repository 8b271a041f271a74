#pragma once

#include <array>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// The low lift: vehicles, skates, other items and characters can be put on it (a vehicle
// or a skate at its centre, anything else where it was dropped, kept in a band); while
// it holds a vehicle it takes nothing more. It rises 10 units and lights its three lamps
// when something is put on it, and comes down dark when the last thing is taken off. Its
// status (1 down, 2 raised) is saved.
class S_sjyc : public common::StaticNode {
public:
    static constexpr const char* kCategory = "s_sjyc";
    static constexpr const char* kDownSound = "sfx26119020";
    static constexpr const char* kUpSound = "sfx26119019";
    static constexpr int kDown = 1;
    static constexpr int kUp = 2;
    static constexpr double kScale = 0.75;
    static constexpr engine::Size kSize{590, 263.5};
    static constexpr engine::Vec2 kCentre{295, 111.75};
    static constexpr std::size_t kMaxChildren = 20;
    static constexpr double kRise = 10;
    static constexpr double kMoveTime = 0.5;
    static constexpr double kExcavatorShift = 140;

    std::string TAG() const override { return "S_sjyc"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Its lamps, lit while it is raised, glow below its base: what it refuses then would be
    // sent below the floor's lower edge, out of reach, and is kept on the floor instead.
    bool keepsLandingOnFloor() const override { return true; }
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& role) override { nodeTouchBegan(role); }
    void feedbackEvent(int index);
    void upEvent(bool isForce = false);
    void downEvent();
    void changeStatus(int status);
    bool isHasCar() const;
    // Where a dropped thing would land (its bottom middle in the lift's units), or
    // nothing when it goes to the floor.
    std::optional<engine::Vec2> target(const common::DynamicNode& node) const;

    engine::SpritePtr _platform;
    std::array<engine::SpritePtr, 3> _light;

private:
    void seatAction(int dir);
};

}  // namespace korvel_garage
