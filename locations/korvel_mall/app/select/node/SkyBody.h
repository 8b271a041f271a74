#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

class Floor4;

// What the sun and the moon share: their place in the sky and their parked place 200 to
// the right and 250 below it, the tap lock, the three-step fall to the lower left and the
// rise back, and the three analytics events of a switch. The subclass says what the
// tap switches to and which body rises next.
class SkyBody : public common::StaticNode {
public:
    static constexpr double kStep = 0.5;
    static constexpr double kRise = 1;
    static constexpr double kSettle = 1;
    static constexpr int kSkyZ = -10000;
    static inline const engine::Vec2 kParkOffset{200, -250};
    static inline const engine::Vec2 kFall[3] = {{-80, -40}, {-60, -60}, {-40, -80}};

    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Rises into the sky from its parked place; called by the other body's tap.
    virtual void enter();

    // The sky garden's builder, which owns the switch, or nullptr.
    static Floor4* builder();

    bool _isTouch = false;
    engine::Vec2 _enterPos;
    engine::Vec2 _leavePos;

protected:
    // The time of day the tap ends and the one it begins ("day", "night").
    virtual std::string endingTime() const = 0;
    virtual std::string beginningTime() const = 0;
    // What the tap does while the body falls: its own pictures go, the switch runs and
    // the other body rises.
    virtual void fallen() = 0;
    // The body's own pictures once it is back in the sky.
    virtual void risen() = 0;
    // The three steps of the fall as an action.
    static engine::ActionPtr fallAction();
};

}  // namespace korvel_mall
