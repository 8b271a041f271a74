#pragma once

#include <memory>
#include <string>

#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::gamingshop {

class S_moto_machine;

// The racing machine's motorbike seat: it holds the rider and the helmet. It takes no
// drops and no touches of its own: the machine judges drops and finds it through the
// arcade's registry (the machine's record comes first in the layout).
class S_moto : public common::StaticNode {
public:
    static constexpr double kHelmetRestY = 140;
    static constexpr double kHelmetOnY = 211;
    static constexpr double kHelmetRestScale = 0.8;
    static constexpr double kRiderZ = -10;
    static constexpr double kHandsDelay = 0.21;

    std::string TAG() const override { return "S_moto"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;

    // Shows the character mounted (helmet on, head hidden, then hands) and makes it the
    // machine's rider.
    void motoPlaceRole(common::RoleNode& role);
    void partNodeFall(common::RoleNode& role) { role.roleNodeFall(); }
    void roleTouchBegan(common::DynamicNode& role) override;
    void nodeTouchBegan(common::DynamicNode&) override {}

    S_moto_machine* machine() const;

    std::weak_ptr<S_moto_machine> _machine;
    std::shared_ptr<engine::Sprite> _helmet;
    engine::Vec2 _initPos;
};

}  // namespace korvel_mall::gamingshop
