#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall::hub {

// The hub's door has a namespace of its own: korvel_mall::S_door is the shops' entrance
// door, another class of the same package, and two classes of one name would share one
// vtable and one typeinfo at link time.
//
// Stand-in for a shop's door on a hub floor: a tap enters its shop, and a character
// dropped on it goes into the shop (its record is handed over to the shop's location).
// The shop is the record's specialId when it names one, else the shop of the floor whose
// entry place lies nearest the door. The door registers itself as the main layer's _door.
class S_door : public common::GenericStatic {
public:
    // Where a character handed to a shop stands there, in the shop's world units.
    static constexpr double kShopEntryX = 400;
    static constexpr double kShopEntryY = 20;

    // specialId 1 is the arcade's entrance, which its front makes.
    static constexpr int kArcadeSpecialId = 1;

    std::string TAG() const override { return "S_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override { return true; }
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // The scene the door leads to.
    std::string shopName() const;
    // The scene id of one of the mall's shops (0: not a shop).
    static int shopSceneId(const std::string& shop);
    void enterShop();

    // The record's specialId: a shop's scene name, or kArcadeSpecialId.
    nlohmann::json _specialId;
};

}  // namespace korvel_mall::hub
