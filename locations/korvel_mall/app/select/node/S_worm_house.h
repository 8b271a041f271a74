#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The greenhouse's worm house: a tap opens or closes its door, and opening it brings out
// a new worm when none is inside. A small worm carried back goes in behind the door.
class S_worm_house : public common::StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr double kFrame = 0.1;
    static constexpr int kFrames = 7;
    static constexpr double kWormLimit = 100;
    static constexpr double kSeatY = 138;
    static constexpr const char* kDoorFrames = "select/4/static/green/worm_house/door";

    std::string TAG() const override { return "S_worm_house"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void openDoor();
    void closeDoor();
    void loadWorm();
    // The worm seat, in the house's units.
    engine::Vec2 wormSeat() const { return {getContentSize().width / 2, kSeatY}; }

    std::shared_ptr<engine::Sprite> _door;
    int _state = kClosed;
    bool _isTouch = false;
};

}  // namespace korvel_mall
