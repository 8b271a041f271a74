#pragma once

#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"

namespace korvel_diyroom {

class LaundryMachine;

// The start knob of a laundry machine (its child piece): a tap starts or stops the run
// while the door is closed. Its rotation shows the run: 0 on, -90 off; a turn takes
// 0.2 s, and until it ends neither the knob nor the machine answers another tap. In
// decoration mode it hands its touches to the machine.
class LaundryKnob : public common::StaticNode {
public:
    static constexpr double kOn = 0;
    static constexpr double kOff = -90;

    LaundryKnob(const char* category, const char* picture) : _category(category), _picture(picture) {}

    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void pushDownButton() { turn(kOn); }
    void pushUpButton() { turn(kOff); }
    LaundryMachine* machine() const;

    bool _touchTag = false;

private:
    void turn(double degrees);
    const char* _category;
    const char* _picture;
    engine::ActionPtr _turnAct;
};

}  // namespace korvel_diyroom
