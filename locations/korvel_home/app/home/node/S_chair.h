#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// A dining chair: it seats one standing character and holds items on its free seat. A
// chair of tag 2 or 3 hands what it does not take to the dining table.
//
// Positions are the chair's own units, origin at its lower left corner; a dropped node is
// measured by its own box.
class S_chair : public common::StaticNode {
public:
    // The seat rectangle of each tag; a character sits at (middle x, minY).
    struct Seat {
        double minX, maxX, minY, maxY;
    };
    static constexpr std::array<Seat, 3> kSeats{{{24, 76, 76, 94}, {51, 92, 77, 99}, {30, 70, 77, 99}}};
    // A tag 1 chair refuses drops further left than this.
    static constexpr double kRefuseLeft = -40;
    // Drops count as on the chair right of this.
    static constexpr double kSeatLeft = -20;
    // Tags 2 and 3 take drops in a box this big from their lower left corner (tag 2 moved
    // right by kDropBoxShift).
    static constexpr double kDropBoxWidth = 74, kDropBoxHeight = 130, kDropBoxShift = 30;
    // A tag 2 chair sends what it does not take this far left of its floor point.
    static constexpr double kSideStep = 40;
    // What falls in front of the chair lands this far (times Y_FACTOR) below it.
    static constexpr double kFrontDrop = -20;

    std::string TAG() const override { return "S_chair"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void roleTouchBegan(common::DynamicNode& role) override;
    engine::Rect getInteractiveBox() const override;

    // Sits a standing character on the free seat; the point it was put at, or nothing.
    std::optional<engine::Vec2> dealWithRoleNode(common::DynamicNode& node, const engine::Vec2& pos);
    // Puts an item on the free seat; the point, or nothing.
    std::optional<engine::Vec2> dealWithDynamicNode(common::DynamicNode& node, const engine::Vec2& pos);
    // Recounts the seat: taken when a character is on the chair.
    void resetSeats();

    const Seat& seat() const { return kSeats[static_cast<std::size_t>(_tag - 1)]; }

    double _sizeX = 1;
    int _seats = 0;

private:
    void notTaken(common::DynamicNode& node, const engine::Vec2& pos);
    void placeInFront(common::DynamicNode& node);
};

}  // namespace korvel_home
