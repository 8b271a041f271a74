#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// A small invisible patch that names a paint (its colour number), for a drawing board
// to pick from. It takes no drops.
class S_pigment : public common::StaticNode {
public:
    static constexpr engine::Size kSize{30, 20};
    static constexpr double kMarkerScale = 0.1;

    std::string TAG() const override { return "S_pigment"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode&, bool) override { return false; }

    int _color = 1;
    std::shared_ptr<engine::Sprite> _helpNode;
};

}  // namespace korvel_home
