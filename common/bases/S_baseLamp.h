#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// The base of the lamps that a tap switches on and off (street lamps, spotlights).
//
// Rendering: the static piece's loadDisplay and loadOther, then loadLamp (the lamp's
// own pictures, `_bulb`) and loadLight (its glow, `_light`, which usually starts the
// twinkle, twinkleAct), then ceilingLampEffect. A tap runs lampEvent, which switches
// between openLight and closeLight. A lamp starts lit; the state is held in memory
// for the visit and not saved, so every visit finds the lamps lit.
class S_baseLamp : public StaticNode {
public:
    std::string TAG() const override { return "S_baseLamp"; }
    void onRender() override;

    virtual void loadLamp() {}
    virtual void loadLight() {}
    virtual void twinkleAct() {}
    virtual void ceilingLampEffect() {}
    // A tap: switches the lamp off when it is lit, else on.
    virtual void lampEvent();
    virtual void openLight() {}
    virtual void closeLight() {}

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    bool isLit() const { return _isOpen; }

    std::shared_ptr<engine::Node> _bulb;
    std::shared_ptr<engine::Node> _light;

protected:
    bool _isOpen = true;
};

}  // namespace common
