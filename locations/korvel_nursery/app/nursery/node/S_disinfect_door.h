#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseDoor.h"

namespace korvel_nursery {

class DisinfectHeater;

// The steriliser's door, on the cabinet body or on the movable steriliser (its holder,
// a DisinfectHeater). A tap opens or closes it; closing heats and treats what stands at
// the bottom (ripening), opening stops the heating. Its state (1 open, 2 closed, new
// doors closed) is saved at every change. While open it hands drops to the location's
// oven, if one is registered; closed, or with no oven, it refuses them.
class S_disinfect_door : public common::S_baseDoor {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr const char* kOpenSound = "sfx26105030";
    static constexpr const char* kCloseSound = "sfx26105031";
    static constexpr const char* kSteam = "kaoxiangdakailz";
    static constexpr const char* kClosedPicture = "nursery/static/disinfect/door/1.png";
    static constexpr const char* kOpenPicture = "nursery/static/disinfect/door/2.png";
    static constexpr engine::Vec2 kClosedPos{100.5, 47.0};
    static constexpr engine::Vec2 kOpenPos{96, 36};

    std::string TAG() const override { return "S_disinfect_door"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    // The record keeps the closed place.
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;

    void doorEvent() override;
    void openDoor();
    void closeDoor();
    void heating();
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    bool _isDoorMove = false;
    std::shared_ptr<engine::Node> _red;

private:
    DisinfectHeater* heater() const;
    void showOpen();
    // The door's stretch and return, then its record is written.
    void bounce(double x, double there, double back);
};

}  // namespace korvel_nursery
