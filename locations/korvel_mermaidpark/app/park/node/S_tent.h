#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// The camping tent on the lawn. A tap zips its door shut or open (status 2 closed, 1
// open, saved). While it is open one character can be laid inside at the angle and
// scale of its kind, and small items put in beside it; what it holds is saved with it as
// its children. Whatever it does not take lands on the floor in front of it.
class S_tent : public common::StaticNode {
public:
    std::string TAG() const override { return "S_tent"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    engine::Rect getInteractiveBox() const override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& role) override;

    void closeTent(std::function<void()> callback = {});
    void openTent(std::function<void()> callback = {});
    // Every child with a family to z -1 (down) or z 1.
    void controlChildrenZorder(bool down = true);
    void changeState(int status);
    int getRoleNum() const;

    struct PutConfig {
        double putFactor;
        double angle;
        engine::Vec2 offset;
    };
    static double getRoleSize(const common::SceneObject& node);
    static PutConfig getPutConfig(const common::SceneObject& node);

    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr double kWidth = 404;
    static constexpr double kHeight = 270;
    static constexpr double kFrameTime = 1.0 / 12;
    static constexpr int kFrames = 6;
    static constexpr double kBoxHeightFactor = 1.8;
    // The band a dropped thing's reference point must lie in.
    static constexpr double kTakeMinX = 240;
    static constexpr double kTakeMaxX = 390;
    static constexpr double kTakeMinY = -20;
    // Items must be narrower and lower than this.
    static constexpr double kItemMaxWidth = 128;
    static constexpr double kItemMaxHeight = 115;
    static constexpr double kFloorAllowance = -20;
    static constexpr double kLieCentre = 165;
    static constexpr double kLiftFrom = 50;
    static constexpr double kStandUpShare = 0.4;
    static constexpr double kEasterDrop = 6;

    std::string _tentImgPre;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _zipper;

private:
    std::string zipperFrame(int n) const;
};

}  // namespace korvel_mermaidpark
