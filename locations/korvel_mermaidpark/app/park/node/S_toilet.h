#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The toilet block's cabin shell, holding the seat, the door, the ceiling light and two
// tissue boxes. It takes nothing itself: a drop that reaches it goes to the floor in
// front of it, moved to the right of the cabin first when its right edge would pass
// kWidth. Characters restored inside the cabin low enough to stand in it are shown
// smaller; a character picked up out of it stands again. At night it shows its night
// front.
class S_toilet : public common::StaticNode {
public:
    // The cabin's width: the right side a dropped thing must clear.
    static constexpr double kWidth = 315;
    // A character restored with its bottom at most this high stands inside the cabin.
    static constexpr double kInsideTop = 270;
    static constexpr double kInsideScale = 0.8;
    static constexpr double kFloorDisy = -20;
    static constexpr double kNightFade = 1;

    std::string TAG() const override { return "S_toilet"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void night() override;
    void daytime() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;

    std::shared_ptr<engine::Sprite> _nightNode;
};

}  // namespace korvel_mermaidpark
