#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall::gamingshop::moto {

// The racing game's bike at the bottom of the screen, in one of three lanes. It breathes
// while it rides, blinks after a stone and tilts as it changes lanes.
class Player : public zk::Class<engine::Sprite> {
public:
    static constexpr const char* kPicture = "gamingshop/static/moto/player.png";
    static constexpr double kLaneGap = 108;
    static constexpr double kRideY = 30;
    static constexpr double kMoveTime = 0.4;
    static constexpr double kTilt = 10;
    static constexpr double kBlinkTime = 1.6;

    // A bike for a screen of the given width, in the middle lane.
    static std::shared_ptr<Player> create(double screenWidth);
    std::string TAG() const override { return "Player"; }

    // Moves to the lane (1 left to 3 right), tilting to the sign's side on the way.
    void changePos(int index, int sign);
    void blink();
    void breathe();

    std::array<double, 3> _posX{};
    // Set when no hearts are left: the bike no longer breathes.
    bool _noHearts = false;

private:
    engine::ActionPtr _moveAct;
    engine::ActionPtr _tiltAct;
    engine::ActionPtr _breathAct;
    engine::ActionPtr _blinkAct;
};

}  // namespace korvel_mall::gamingshop::moto
