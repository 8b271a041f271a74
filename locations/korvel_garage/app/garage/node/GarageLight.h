#pragma once

#include "common/objects/StaticNode.h"

namespace korvel_garage {

// What the garage's switchable lights share (the wall light, the light tubes, the
// spotlights): on (1) or off (2), kept in the record's params; a tap toggles it, and a
// second tap is ignored while the tap's feedback runs; the breaker's protocol
// (switchStart / switchEnded) turns a light that is on off for the breaker's cycle and
// back on after it. Each light joins the main layer's _switchNode when it is built.
class GarageLight : public common::StaticNode {
public:
    static constexpr int kOn = 1;
    static constexpr int kOff = 2;

    // Reads status (1 unless 2).
    void ctor(const nlohmann::json& params) override;
    // Joins _switchNode; the member's own parts follow in loadParts.
    void loadOther() override;

    virtual void openLight();
    virtual void closeLight();
    // Sets _status and the record's status. While the breaker holds the light off, the
    // record keeps it on: leaving the garage during a breaker cycle must not leave off a
    // light the child never switched off.
    void changeStatus(int status);

    void switchStart();
    void switchEnded();

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    bool isOn() const { return _status == kOn; }

    bool _isTouch = false;
    bool _isSwitch = false;

protected:
    // The member's parts, built in the look of _status.
    virtual void loadParts() = 0;
    // The member's on or off look.
    virtual void showLook(bool on) = 0;
    // The tap's feedback; done runs when it ends.
    virtual void tapFeedback(std::function<void()> done) = 0;
    // The sound a tap plays (none when empty).
    virtual const char* tapSound() const { return "sfx26102052"; }
};

}  // namespace korvel_garage
