#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "locations/korvel_home/app/home/node/PetHome.h"

namespace korvel_home {

// The hamster wheel: takes the hamster when empty; turns while rotateAct runs.
class S_roller : public PetHome {
public:
    std::string TAG() const override { return "S_roller"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    // Turns the wheel by -60 degrees every `time` seconds, endlessly.
    void rotateAct(double time = 1);
    void stopRotateAct();

    static constexpr engine::Size kSize{101.5, 102};
    std::shared_ptr<engine::Sprite> _roller;
    engine::ActionPtr _rotateAct;
};

}  // namespace korvel_home
