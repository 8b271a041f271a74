#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/touch/Touch.h"

namespace common {

// A picture that calls a function when tapped (a finger that goes down and comes up on
// it). Used by the button layers.
class ScreenButton : public engine::Sprite {
public:
    static std::shared_ptr<ScreenButton> create(const std::string& picture, std::function<void()> onTap);
    std::string typeName() const override { return "ScreenButton"; }

    engine::TouchResult onTouchBegan(const engine::Touch& touch, const engine::TouchEvent& event) override;
    void onTouchEnded(const engine::Touch& touch, const engine::TouchEvent& event) override;

private:
    std::function<void()> _onTap;
};

}  // namespace common
