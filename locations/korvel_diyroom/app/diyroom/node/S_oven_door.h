#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseDoor.h"
#include "engine/Node.h"

namespace korvel_diyroom {

class S_oven;

// The door of a DIY room oven (its child), hinged at its bottom edge: a tap folds it down
// open or up shut. Opening stops the oven and lets food in (the open door takes no
// drops); closing starts it, the door glows for 2 s and raw food inside cooks. A closed
// door hands dropped items to the oven.
//
// Status 1 open, 2 closed, saved in the record's status; the record keeps the closed
// place, so the door is back at its hinge on every visit.
class S_oven_door : public common::S_baseDoor {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr const char* kOpenSound = "sfx26105030";
    static constexpr const char* kCloseSound = "sfx26105031";
    static constexpr const char* kOpenParticle = "kaoxiangdakailz";
    static constexpr engine::Color3 kGlowColour{255, 84, 20};
    static constexpr double kSquash = 0.97, kSquashTime = 0.1, kBackTime = 0.05;
    static constexpr double kGlowStep = 0.5;
    // Model 2's open door stands this much higher.
    static constexpr double kModel2Lift = 5;

    std::string TAG() const override { return "S_oven_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void doorEvent() override;
    void openDoor();
    void closeDoor();
    // The glow after closing, and the cooking of the raw food inside.
    void heating();
    S_oven* oven() const;

    std::string _imgPre;
    bool _isDoorMove = false;
    std::shared_ptr<engine::Node> _red;

protected:
    void loadOther() override;

private:
    void showOpen();
};

}  // namespace korvel_diyroom
