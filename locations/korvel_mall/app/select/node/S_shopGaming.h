#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The arcade's front on B1: its facade and screen, its signboard and the arcade's
// entrance door (the main layer's _door). What is dropped on it lands on the floor
// under itself; a drag on it scrolls the scene.
class S_shopGaming : public common::StaticNode {
public:
    static constexpr const char* kFolder = "select/1/background/gamingroom/";

    std::string TAG() const override { return "S_shopGaming"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadDisplay2();
    void loadSignboard();
    void loadDoor();

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    engine::Vec2 _pos;
};

}  // namespace korvel_mall
