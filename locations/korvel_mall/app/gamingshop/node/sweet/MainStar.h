#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/SweetGame.h"
#include "zk/core/Class.h"

namespace korvel_mall::gamingshop::sweet {

// The candy game's planet: it turns, with a ring and three satellites on an orbit of 13
// points; it flies in along two curves and starts the game, squashes on request and
// flies out at the end, after which the game finishes.
class MainStar : public zk::Class<engine::Sprite> {
public:
    static constexpr double kWidth = 257, kHeight = 287;
    static constexpr double kInnerSize = 0.85;
    static constexpr double kOrbitStep = 0.5;
    static constexpr double kEnterTime = 3.2;
    static constexpr double kLeaveTime = 1;
    static constexpr const char* kFolder = "gamingshop/sweet/main/";
    static const std::array<engine::Vec2, 13> kOrbit;

    static std::shared_ptr<MainStar> create(const std::weak_ptr<SweetGame>& popup);
    std::string TAG() const override { return "MainStar"; }
    void onRender() override;

    void enterAction1();
    void mainStarScale();
    void leave();
    // The orbit point (1 to 13) a satellite stands on or moves to.
    int orbitPoint(int satellite) const { return _orbitAt[static_cast<std::size_t>(satellite)]; }

    std::weak_ptr<SweetGame> _popup;
    std::shared_ptr<engine::Sprite> _mainStar;
    bool _mainStarScaleLock = false;
    std::array<std::shared_ptr<engine::Sprite>, 3> _satellites;

private:
    void orbitStep(int satellite);
    std::array<int, 3> _orbitAt{1, 5, 8};
};

}  // namespace korvel_mall::gamingshop::sweet
