#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::toyshop {

// A tunnel front over one of the painted tunnel backs: it hides the train while it turns.
// Things let go over it are set down: the right tunnel, under the ball pit, hands them
// to the pit; the left one puts them on the track bed in front of it.
class S_trainhole : public common::StaticNode {
public:
    static constexpr double kSize = 1.35;
    // A tunnel at a greater x is the right one, drawn mirrored.
    static constexpr double kRightFrom = 4000;
    static constexpr double kReach = 150;
    static constexpr double kBedHeight = 140;

    std::string TAG() const override { return "S_trainhole"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Where a thing let go over the tunnel is set down (disy and behind are not used).
    void placeFloor(common::DynamicNode& node, double disy = 0, bool behind = false);
    bool isRight() const { return _position.x > kRightFrom; }
};

}  // namespace korvel_mall::toyshop
