/*
 * Moves the planet on two levels. The node itself carries the flights in and out, while the inner
 * _mainStar picture takes the squashes, so ring and satellites keep their shape. Each satellite
 * runs its own endless cycle over kOrbit through orbitStep. The end of enterAction1 starts the
 * popup's game and the end of leave finishes it, so both callbacks are links in the round's flow;
 * the popup is held weakly and skipped if it is gone.
 */
#include "locations/korvel_mall/app/gamingshop/node/sweet/MainStar.h"

#include "common/tool/Tool.h"
#include "zk/actions/A.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"

namespace korvel_mall::gamingshop::sweet {

// The points form a closed loop in the node's own space, with the last one next to the first. The
// code numbers them from 1, hence the - 1 at each lookup.
const std::array<engine::Vec2, 13> MainStar::kOrbit = {
    engine::Vec2{282, 153}, {311, 123}, {284, 92}, {241, 76}, {179, 69}, {115, 66}, {51, 79},
    {-4, 102},             {1, 138},   {55, 164}, {126, 171}, {174, 171}, {239, 164}};

std::shared_ptr<MainStar> MainStar::create(const std::weak_ptr<SweetGame>& popup) {
    auto star = zk::create<MainStar>();
    star->_popup = popup;
    return star;
}

void MainStar::onRender() {
    zk::Class<engine::Sprite>::onRender();
    setContentSize({kWidth, kHeight});
    _mainStar = common::Tool::addPicture(*this, std::string(kFolder) + "frame_1.png", {150, 131}, 0);
    _mainStar->setScale(kInnerSize);
    zk::A::cycle({{"image", std::string(kFolder) + "frame_", 12, 0.1}}).at(_mainStar);
    common::Tool::addPicture(*this, std::string(kFolder) + "loop1.png", {150, 100}, 0);
    // loop2 lies behind the planet at -10, while loop1 shares the planet's layer.
    common::Tool::addPicture(*this, std::string(kFolder) + "loop2.png", {150, 142}, -10);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (int i = 0; i < 3; ++i) {
        const int start = _orbitAt[static_cast<std::size_t>(i)];
        auto& s = _satellites[static_cast<std::size_t>(i)];
        s = common::Tool::addPicture(*this, std::string(kFolder) + std::to_string(i + 1) + ".png",
                                     kOrbit[static_cast<std::size_t>(start - 1)], 0);
        zk::A::cycle({{"fn", [weak, i] {
                           if (auto self = std::dynamic_pointer_cast<MainStar>(weak.lock())) self->orbitStep(i);
                       }},
                      {"delay", kOrbitStep}})
            .at(s);
    }
}

void MainStar::orbitStep(int satellite) {
    int& k = _orbitAt[static_cast<std::size_t>(satellite)];
    // Steps through 1 to 13 and round again: 12 gives 13, and 13 gives 1.
    k = k % 13 + 1;
    auto& s = _satellites[static_cast<std::size_t>(satellite)];
    // From point 10 the satellite passes behind the planet, which is at 0, and from point 2 in
    // front of it. Its size follows: it grows to 1.1 on the near side and shrinks to 0.9 from
    // point 7.
    if (k == 10) s->setLocalZOrder(-1);
    if (k == 2) {
        s->setLocalZOrder(1);
        zk::A::at(s, {{"scaleTo", 1, 1.1}});
    }
    if (k == 7) zk::A::at(s, {{"scaleTo", 1, 0.9}});
    // The move lasts exactly one kOrbitStep, the cycle's delay, so the satellite arrives as the
    // next step begins and seems never to stop.
    zk::A::at(s, {{"moveTo", kOrbitStep, kOrbit[static_cast<std::size_t>(k - 1)]}});
}

void MainStar::enterAction1() {
    const zk::Globals& g = zk::Globals::instance();
    const double x = g.X_OFFSET, y = g.Y_OFFSET;
    setPosition({954.24, 381.56});
    // The path and the scaling are two lists running side by side. The path takes 1 + 2 = 3
    // seconds, the scaling 1.2 + 1 + 1 = 3.2, which is kEnterTime, so the game starts shortly
    // after the planet has arrived.
    zk::A::at(this, {{"place", engine::Vec2{953.47 + x, 270 + y}},
                     {"bezierTo", 1, engine::Vec2{954.49 + x, 182.69}, engine::Vec2{904.11 + x, -22.36},
                      engine::Vec2{683.33 + x, 5.55}},
                     {"bezierTo", 2, engine::Vec2{117.08 + x, 30.19}, engine::Vec2{-440.84 + x, 556.03},
                      engine::Vec2{465 + x, 270 + y}}});
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"union", {"scaleTo", 1.2, 3}, {"rotateTo", 1.2, 0}},
                     {"union", {"rotateTo", 1, 10}, {"scaleTo", 1, 1.5}},
                     {"union", {"scaleTo", 1, 1}, {"rotateTo", 1, -15}},
                     {"fn", [weak] {
                          auto self = std::dynamic_pointer_cast<MainStar>(weak.lock());
                          if (!self) return;
                          // Its squashes stand on its base from now on.
                          common::Tool::changeAnchorP(*self->_mainStar, {0.5, 0.1});
                          if (auto popup = self->_popup.lock()) popup->start();
                      }}});
}

void MainStar::mainStarScale() {
    // Requests during a running squash are dropped. Two at once would pull the scale in different
    // directions.
    if (_mainStarScaleLock) return;
    _mainStarScaleLock = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    const double s = kInnerSize;
    // Sizes are multiples of the resting 0.85: the first step is 0.935 wide and 0.765 high, and
    // the last returns exactly to 0.85, so repeated squashes do not drift.
    zk::A::at(_mainStar, {{"scaleTo", 0.1, 1.1 * s, 0.9 * s},
                          {"scaleTo", 0.1, 0.95 * s, 1.05 * s},
                          {"scaleTo", 0.1, s, s},
                          {"fn", [weak] {
                               if (auto self = std::dynamic_pointer_cast<MainStar>(weak.lock()))
                                   self->_mainStarScaleLock = false;
                           }}});
}

void MainStar::leave() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"union",
                      {"bezierTo", kLeaveTime, engine::Vec2{659.80, 206.93}, engine::Vec2{922.69, 256.66},
                       engine::Vec2{zk::V::w() + 280, zk::V::h()}},
                      {"scaleTo", kLeaveTime, 0.5}},
                     {"fn", [weak] {
                          auto self = std::dynamic_pointer_cast<MainStar>(weak.lock());
                          if (!self) return;
                          if (auto popup = self->_popup.lock()) popup->gameFinish();
                      }}});
}

}  // namespace korvel_mall::gamingshop::sweet
