#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/bases/S_baseDustbin.h"

namespace korvel_garage {

// The parts bin under the parts pipe: unlike other bins it swallows nothing; what falls
// or is dropped into it stays in it, saved under it, and can be taken out again. What it
// cannot take (a character, a vehicle, anything as wide as the bin) goes on to the car
// park beside it.
class S_rubbish_box : public common::S_baseDustbin {
public:
    static constexpr const char* kLandSound = "sfx26119004";
    static constexpr const char* kTapSound = "sfx26102052";
    // A tap wobbles the bin: wider by 4 %, then taller, then back, a tenth of a second each.
    static constexpr double kTapSquash = 1.04;
    static constexpr double kTapStepTime = 0.1;
    // Without its art the bin covers its inside, so that the parts fit in it.
    static constexpr engine::Size kPlaceholderSize{175, 100};
    // An item wider than this without its children is refused.
    static constexpr double kMaxItemWidth = 100;

    std::string TAG() const override { return "S_rubbish_box"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool drop(common::DynamicNode& node) override;
    void nodeDropDeal(common::DynamicNode& node, engine::Vec2 point);
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // With tag 2 the car park's floor rule, otherwise the dustbin base's.
    void placeFloor(common::DynamicNode& node);
    // The anchor point an item of content width w gets inside the bin.
    static engine::Vec2 clampInside(engine::Vec2 p, double w);

    // Marks a part the pipe made until it first lands in the bin (not stored).
    void markCreatedByPipe(common::DynamicNode& node);
    bool isCreatedByPipe(const common::DynamicNode& node) const;

    engine::Vec2 _rubbishPos;
    bool _isTouch = false;

private:
    std::vector<std::weak_ptr<common::DynamicNode>> _createByPipe;
};

}  // namespace korvel_garage
