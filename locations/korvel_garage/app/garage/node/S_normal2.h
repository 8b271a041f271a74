#pragma once

#include "common/objects/StaticNode.h"

namespace korvel_garage {

// An invisible touch zone of the garage's layout: it takes no drops and turns every
// touch on it into a scroll of the hall (in front of the car park's lower edge, so a
// touch there scrolls the hall and does not turn the carousel).
class S_normal2 : public common::StaticNode {
public:
    std::string TAG() const override { return "S_normal2"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
};

}  // namespace korvel_garage
