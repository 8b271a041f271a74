#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseDoor.h"
#include "engine/Node.h"

namespace korvel_home {

class S_oven;

// The oven's drop-down door (a child of the oven). A tap opens or closes it: opening
// stops the heating and makes the compartment reachable (the open door is no drop
// target); closing makes the door glow, cooks the food inside and starts the heating.
// The closed door sends whatever is dropped on it to the floor.
//
// Status 1 open, 2 closed, saved in the record's status. The record's position is the
// closed place and stays so while the door is open.
class S_oven_door : public common::S_baseDoor {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr const char* kClosedPicture = "home/static/oven/door/1.png";
    static constexpr const char* kOpenPicture = "home/static/oven/door/2.png";
    static constexpr engine::Vec2 kOpenPlace{70.1, -38.8};
    static constexpr const char* kOpenSound = "sfx26105030";
    static constexpr const char* kCloseSound = "sfx26105031";
    static constexpr const char* kOpenParticle = "kaoxiangdakailz";
    static constexpr double kSquash = 0.97;
    static constexpr double kSquashTime = 0.1;
    static constexpr double kBackTime = 0.05;
    static constexpr double kGlowStep = 0.5;

    std::string TAG() const override { return "S_oven_door"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    void doorEvent() override;
    void openDoor();
    void closeDoor();
    // The glow after closing, and the cooking of the food inside.
    void heating();

    S_oven* oven() const;

    bool _isDoorMove = false;
    std::shared_ptr<engine::Node> _red;
};

}  // namespace korvel_home
