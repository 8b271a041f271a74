#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::gamingshop {

// A barrier post beside the exit door, with two lamps that blink when the post is
// tapped and when a character is carried near the door. Never a drop target.
class S_obstacle : public common::StaticNode {
public:
    static constexpr engine::Size kSize{20, 100};
    static constexpr double kPass = 0.2;
    static constexpr int kPasses = 4;
    // The post is busy until the lower lamp has counted this many passes.
    static constexpr int kBusyPasses = 2;
    static constexpr const char* kSound = "sfx26102003";

    struct Lamp {
        std::shared_ptr<engine::Sprite> picture;
        std::shared_ptr<engine::Sprite> _lightNode;
        bool on = false;
    };

    std::string TAG() const override { return "S_obstacle"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // One blink: both lamps flash twice over 0.8 s; the post is busy for the first 0.4 s.
    void touchEvent();

    std::vector<Lamp> _light;
    bool _isTouch = false;

private:
    void lampPass(std::size_t lamp, int pass);
};

}  // namespace korvel_mall::gamingshop
