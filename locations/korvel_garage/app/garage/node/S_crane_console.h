#pragma once

#include <array>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

class S_crane;

// The hoist's console: the left button lowers the hoist, the right one raises it; the
// button of the hoist's status shows pressed. Drops on it go to the hoist.
class S_crane_console : public common::StaticNode {
public:
    static constexpr engine::Size kSize{162.5, 60};
    static constexpr const char* kSound1 = "sfx26115023";
    static constexpr const char* kSound2 = "sfx26115024";

    std::string TAG() const override { return "S_crane_console"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Presses button 1 or 2.
    void btnClick(int btn);
    S_crane* crane() const;
    // Which button shows pressed (0: none yet).
    int pressed() const { return _pressed; }

    engine::SpritePtr _body;
    std::array<engine::SpritePtr, 2> _btnTab;

private:
    int _pressed = 0;
};

}  // namespace korvel_garage
