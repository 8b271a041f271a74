#pragma once

#include <string>

#include "locations/korvel_home/app/home/node/PetHome.h"

namespace korvel_home {

// The hamster's house in the hamster corner: it takes the hamster when empty and hands
// everything else to the hamster area.
class S_hamster_nest : public PetHome {
public:
    std::string TAG() const override { return "S_hamster_nest"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override { changeStatus(kEmpty); }

    static constexpr engine::Vec2 kSeat{82, 28};
    static constexpr double kHamsterSize = 0.8;
};

}  // namespace korvel_home
