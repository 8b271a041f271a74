#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "locations/korvel_garage/app/garage/node/GarageLight.h"

namespace korvel_garage {

// A light of two bulbs or tubes side by side (the wall light, the light tube): each
// look is one picture on both; a tap plays the light's click and squashes the piece.
class BulbLight : public GarageLight {
public:
    std::vector<engine::SpritePtr> _lightTab;

protected:
    struct Look {
        engine::Size size;
        const char* on;
        const char* off;
        // The two bulbs' x; they stand at height / 2 - 30.
        double x1, x2;
    };
    virtual const Look& look() const = 0;
    // Pictures other than the two bulbs.
    virtual void loadFrame() {}

    void loadParts() override;
    void showLook(bool on) override;
    void tapFeedback(std::function<void()> done) override;
};

}  // namespace korvel_garage
