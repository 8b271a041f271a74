#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// A grass piece of the park: a bush (kinds 1 and 2) or a small grass (3 and 4). It
// sways with the main layer's grass driver, squashes with a rustle when tapped (bushes
// also shed leaves) and, where it has one, shows its night picture at night. Never a
// drop target.
class S_grass1 : public common::StaticNode {
public:
    std::string TAG() const override { return "S_grass1"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void night() override;
    void daytime() override;

    // Whether a kind and tag has a night picture: kind 1 with tag 1 or 2, kind 2 with a
    // tag below 6 other than 2.
    static bool hasNightPicture(int typeId, int tag);

    static constexpr double kSquashStep = 0.1;
    static constexpr double kNightScale = 1.25;

    int _typeId = 2;
    double _curSkewX = 0;
    double _onceSkewX = 0;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _nightNode;
};

}  // namespace korvel_mermaidpark
