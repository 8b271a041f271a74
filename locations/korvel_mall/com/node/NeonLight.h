#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall {

// One switchable neon light of the mall (a sign's body or part, a light tube): a plain
// picture with its lit overlay `_lightNode` drawn over it at the same place.
//
// `_state` is 1 lit or 2 dark; `_isPlaying` is set while a switch animation runs (who
// sets it before switching differs per piece; the switch clears it at its end).
class NeonLight : public std::enable_shared_from_this<NeonLight> {
public:
    static constexpr const char* kOffSound = "sfx26109026";
    static constexpr const char* kOnSound = "sfx26109050";
    static constexpr double kFadeOutTime = 0.5;
    static constexpr double kFlickerOff = 0.05;
    static constexpr double kFlickerOn = 0.1;
    static constexpr int kSwitchTag = 7301;

    // Flips the state and animates the overlay: dark fades it out in _fadeOutTime and
    // hides it; lit shows it and, with _flicker, hides it 0.05 s later and shows it 0.1 s
    // after that.
    void switchState();
    // The effect that matches the present state.
    void playStateSound() const;
    bool isLit() const { return _state != 2; }

    std::shared_ptr<engine::Sprite> _plain;
    std::shared_ptr<engine::Sprite> _lightNode;
    int _state = 1;
    bool _isPlaying = false;
    // How long going dark fades the overlay (the arcade's lights take kFadeOutTime), and
    // whether lighting up flickers.
    double _fadeOutTime = kFadeOutTime;
    bool _flicker = true;
    int _id = 0;
    engine::ActionPtr _watingAct;
    // The figure's extra lights (running dots).
    std::vector<std::shared_ptr<engine::Sprite>> _items;
};

using NeonLightPtr = std::shared_ptr<NeonLight>;

}  // namespace korvel_mall
