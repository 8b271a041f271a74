#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"

namespace korvel_nursery {

// The lit part of a nursery lamp: a picture that shows and pulses while lit and is
// hidden while out.
class LampGlow : public engine::Sprite {
public:
    static std::shared_ptr<LampGlow> create(const std::string& picture);
    // Lights the glow; speed is the time of one half pulse.
    void startEffect(double speed = 0.6);
    void stopEffect();
    bool isLit() const { return _lit; }

private:
    bool _lit = false;
};

}  // namespace korvel_nursery
