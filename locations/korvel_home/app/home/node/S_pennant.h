#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The cloth banner over the safe's hidden compartment. A tap on the cloth pulls it up
// (or lets it down again); whatever is dropped on it falls to the floor beneath.
class S_pennant : public common::StaticNode {
public:
    static constexpr int kDown = 1;
    static constexpr int kUp = 2;
    // How far above its down place the raised banner hangs.
    static constexpr double kRaise = 74;
    static constexpr double kFrameTime = 0.07;
    static constexpr const char* kFolder = "home/static/safebox/pennant/";

    std::string TAG() const override { return "S_pennant"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    void clickEvent();
    void pullUp();
    void pullDown();

    // Where the banner hangs when it is down.
    engine::Vec2 _pos;
    bool _isDoorMove = false;
};

}  // namespace korvel_home
