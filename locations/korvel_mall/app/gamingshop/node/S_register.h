#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::gamingshop {

// The cash register on the juice-bar counter: a tap makes it hop and show a random
// amount, back to 00.00 soon after; everything dropped on it goes to the counter.
class S_register : public common::StaticNode {
public:
    static constexpr const char* kDigits = "common/number/1/";
    static constexpr const char* kHopSound = "sfx26102004";
    static constexpr double kHopTime = 0.35;
    static constexpr double kBackToZero = 0.6;

    std::string TAG() const override { return "S_register"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    // The hop with a random amount; ignored while one runs.
    void jumpAction();
    // Shows the amount with one decimal (the tens digit hidden when it is 0, unless the
    // amount is 0).
    void changeNum(double amount);
    // The display as it reads, hidden digits left out ("00.00", "8.50").
    std::string shownText() const;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void placeNodeToRegister(common::DynamicNode& node);
    void goodClose(common::DynamicNode& node);
    void loadPaper();
    void paperRotate(engine::Node& paper);

    // Tenths, units, tens and the last digit.
    std::array<std::shared_ptr<engine::Sprite>, 4> _nums;
    std::array<int, 4> _digits{0, 0, 0, 0};
    engine::Vec2 _center;
    bool _isTouch = false;

private:
    common::StaticNode* counter() const;
    double _restScale = 1;
    // Items that came near in the last 0.8 s.
    std::vector<std::weak_ptr<engine::Node>> _moving;
};

}  // namespace korvel_mall::gamingshop
