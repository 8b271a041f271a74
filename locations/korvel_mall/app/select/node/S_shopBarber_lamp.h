#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall {

// The beauty salon's barber-pole lamp: six stripes rise without end behind the glass,
// seen only through its stencil, while the lamp runs; a tap stops it where it stands
// and the next tap resumes from there. It runs from the end of every entry.
class S_shopBarber_lamp : public common::StaticNode {
public:
    static constexpr const char* kFolder = "select/3/static/baberlamp/";
    static constexpr double kSpeed = 30;
    static constexpr double kTop = 171;
    static constexpr double kGap = 40;

    std::string TAG() const override { return "S_shopBarber_lamp"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void startRevolveMove();
    void stopRevolveMove();
    void revolveMove(const std::shared_ptr<engine::Sprite>& stripe);

    bool _isOpen = false;
    std::shared_ptr<engine::Sprite> _light;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::vector<std::shared_ptr<engine::Sprite>> _revolveTb;
    std::weak_ptr<engine::Sprite> _firstRevolve;
};

}  // namespace korvel_mall
