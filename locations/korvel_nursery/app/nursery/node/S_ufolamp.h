#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_nursery {

class LampGlow;

// The UFO lamp high on the first screen: a tap while it is not busy starts the
// star-night show. It registers itself as the main layer's _ufo and hangs a line node
// (_ufoLine) above itself, lights its lamp and beam, and goes up out of view; the show's
// end lowers it back and clears its busy flag.
class S_ufolamp : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_ufolamp"; }
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Puts the lamp out and removes the beam (where it still exists).
    void stopShowLight();
    void hideHead();

    std::shared_ptr<LampGlow> _lamp;
    std::weak_ptr<engine::Node> _mask;
    std::shared_ptr<engine::Node> _head;
    bool _isTouch = false;
};

}  // namespace korvel_nursery
