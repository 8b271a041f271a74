#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/nodes/Sprite.h"
#include "locations/korvel_garage/app/garage/node/GarageShelf.h"

namespace korvel_garage {

// The skate shelf: three skate slots above a base shelf. A skate dropped high enough
// takes the slot nearest to it when that one is free; other items but vehicles lie on
// the base shelf. Drops count on a box 3.5 times as tall as the shelf's picture, so
// that a drop on the upper picture counts.
class S_skate_shelf : public GarageShelf {
public:
    static constexpr const char* kSkate = "d_skate";
    static constexpr int kSlots = 3;
    static constexpr engine::Vec2 kSlot[kSlots] = {{70, 80}, {170, 80}, {270, 80}};
    static constexpr double kSlotFloor = 80;
    static const ShelfRule kRule;

    std::string TAG() const override { return "S_skate_shelf"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    // Marks the slots of the skates it holds.
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    engine::Rect getInteractiveBox() const override;

    // The holder (this shelf, or nothing) and the point where a skate dropped at pos lies.
    std::pair<common::StaticNode*, engine::Vec2> placeSkete(engine::Vec2 pos, common::DynamicNode& node);
    // The skates on the shelf.
    int skateNum() const;
    // The slot nearest to pos.x (the lower number on a tie): its point and number (1-3).
    static std::pair<engine::Vec2, int> getPlacePos(engine::Vec2 pos);
    void setPosInfo(int index, int value);

    std::array<int, kSlots> _posInfo{0, 0, 0};
    int _skateNum = 0;
    engine::SpritePtr _body;

protected:
    const ShelfRule& rule() const override { return kRule; }
    bool accepts(common::DynamicNode& node) const override;
};

}  // namespace korvel_garage
