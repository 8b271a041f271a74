#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "common/tool/DigitDisplay.h"

namespace korvel_mall::supermarket {

// The till on the supermarket's checkout: goods let go over it are rung up (it hops and
// shows their price) and handed to the checkout it stands on, which lays them on its top
// with the scanner's beep; what the checkout cannot take goes on to the pieces behind.
// A tap rings it: a hop and its sound. A price is the goods' weight by the scales' rule,
// kPerKilo a kilogram and kBase more, to the tenth. Nothing of its own is saved.
class S_register : public common::StaticNode {
public:
    static constexpr const char* kRingSound = "sfx26102004";
    static constexpr double kBase = 1;
    static constexpr double kPerKilo = 4;

    std::string TAG() const override { return "S_register"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void ring();
    static double priceOf(const common::DynamicNode& node);
    std::string shownText() const { return _display ? _display->text() : ""; }
    int rings() const { return _rings; }

private:
    std::unique_ptr<common::DigitDisplay> _display;
    std::optional<engine::Vec2> _rest;
    int _rings = 0;
};

}  // namespace korvel_mall::supermarket
