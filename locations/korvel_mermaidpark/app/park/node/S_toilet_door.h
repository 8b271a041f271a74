#pragma once

#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The toilet cabin's door. A tap opens or closes it (taps while it changes are ignored);
// opening nudges the registered tissue box's tissue. Closed, it shows its occupancy sign
// (_useStatus, 1 vacant, 2 occupied), which the seat changes and the door shows the next
// time it closes. A drop on the open door goes to the seat, on the closed door to the
// cabin; the door returns what they answer. _status (1 open, 2 closed) and _useStatus
// are saved.
class S_toilet_door : public common::StaticNode {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr int kVacant = 1;
    static constexpr int kOccupied = 2;
    static constexpr const char* kOpenSound = "sfx26104040";
    static constexpr const char* kCloseSound = "sfx26104041";
    static constexpr const char* kOpenPicture = "park/static/toilet/door/open.png";

    std::string TAG() const override { return "S_toilet_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void doorEvent();
    void openDoor();
    void closeDoor();
    // Sets the sign, or turns it over without an argument.
    void changeStatus(std::optional<int> status = std::nullopt);
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // The closed door's picture for a sign.
    static std::string closedPicture(int useStatus);

    int _useStatus = kVacant;
    bool _isDoorMove = false;
};

}  // namespace korvel_mermaidpark
