#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// The front door at the left end of the yard. A tap swings it open or shut with a sound;
// it leads nowhere, and whatever is dropped on it is pushed a little to the right and
// left to the next piece or the floor.
class S_home_door : public common::StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr double kClosedDepth = -6000;
    static constexpr double kOpenedDepth = -9900;
    static constexpr double kRestoredOpenDepth = -9994;
    static constexpr double kDropPush = 50;

    std::string TAG() const override { return "S_home_door"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    void doorEvent();
    void openDoor();
    void closeDoor();
    bool isMoving() const { return _isDoorMove; }

    std::shared_ptr<engine::Sprite> _door;
    std::string _imgNamePre;
    bool _isFilpX = false;
    engine::Vec2 _closePos{160, 190};
    engine::Vec2 _openPos{-70, 128.5};
    bool _isDoorMove = false;
};

}  // namespace korvel_home
