#pragma once

#include <string>

#include "common/bases/S_baseCarpet.h"

namespace korvel_home {

// The bathroom carpet. A tap gets its base's response; a drag on it scrolls the scene,
// once the finger has moved 40 from where the touch began. It takes no drops.
class S_carpet : public common::S_baseCarpet {
public:
    static constexpr double kDragThreshold = 40;

    std::string TAG() const override { return "S_carpet"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    engine::Vec2 _startPoint;
    bool _canDrag = false;
};

}  // namespace korvel_home
