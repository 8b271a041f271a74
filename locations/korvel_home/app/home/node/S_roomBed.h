#pragma once

#include <optional>
#include <string>

#include "common/objects/PlaceParams.h"
#include "common/objects/StaticNode.h"

namespace common {
class RoleNode;
}

namespace korvel_home {

// The bunk bed of the bedroom: a raised mattress on which one character sleeps, a desk
// under it and a toy-box slot under the desk. Dropped items go onto the mattress, onto
// the two ends of the desk or, for the toy box, into its slot; a character lies down
// under the quilt, at a size and with a shift that depend on its kind. The bed keeps no
// state of its own: whether someone sleeps on it follows from its children.
class S_roomBed : public common::StaticNode {
public:
    static constexpr int kFree = 1;
    static constexpr int kTaken = 2;
    // The interactive box: the bed's world box widened and heightened from its lower
    // left corner.
    static constexpr double kInteractiveWidth = 1.2;
    static constexpr double kInteractiveHeight = 1.6;

    // The sleeper: where its middle lies, how it turns, its depth under the quilt (7).
    static constexpr engine::Vec2 kSleepPoint{170, 350};
    static constexpr double kSleepAngle = -90;
    static constexpr double kSleeperZ = 6;
    static constexpr double kSleeperMinX = 0, kSleeperMaxX = 650, kSleeperAboveY = 10;

    // Items on the mattress and the desk hop this high as they land.
    static constexpr double kItemHop = 5;
    // The toy box and its slot under the desk.
    static constexpr const char* kBasketKind = "d_basket";
    static constexpr int kToyBoxTag = 24;
    static constexpr engine::Vec2 kToyBoxSlot{336.9, 0};
    static constexpr double kToyBoxZ = 1;
    // A basket restored lower than this stands in the slot.
    static constexpr double kToyBoxRestoreBelowY = 100;

    std::string TAG() const override { return "S_roomBed"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    engine::Rect getInteractiveBox() const override;
    void roleTouchBegan(common::DynamicNode& role) override;
    void nodeTouchBegan(common::DynamicNode& node) override;

    // The sleeper rule: lays the character down and gives where and how to place it on
    // the bed, or nothing when the bed refuses it. ref is the middle of the bottom edge
    // of its box, in bed units.
    std::optional<common::PlaceParams> judgeRole(common::RoleNode& role, const engine::Vec2& ref);
    // The sleeper's size factor by its kind.
    static double getRoleSize(const common::DynamicNode& node);
    // The sleeper's shift by its kind; (0, 0) for anything that is not a character.
    static engine::Vec2 getRoleOffset(const common::DynamicNode& node);
    // The character lets fall what it holds and looks asleep.
    void partNodeFall(common::RoleNode& role);
    void changeStatus(int isPlaceRole) { _isPlaceRole = isPlaceRole; }

    int _isPlaceRole = kFree;

private:
    // Where an item's bottom middle lands and how.
    struct ItemPlace {
        engine::Vec2 bottom;
        double z = 0;
        bool toyBox = false;
    };
    // The band rules for items, or nothing when no band takes the item.
    std::optional<ItemPlace> judgeItem(const common::DynamicNode& node) const;
};

}  // namespace korvel_home
