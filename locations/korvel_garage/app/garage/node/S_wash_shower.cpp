/*
 * Runs the shower as two exclusive modes, water and foam, which share one work loop, one sound
 * slot and _status. Starting a mode ends the other, puts the other console button up, then sets
 * _status and opens the loop and the sound. The loop calls work(), which looks through the
 * vehicles in _areaCarTbl for bubbles near the nozzle and ends the tick at the first one that
 * answers true. The shower, console, gun and ground reach one another through weak links in Main,
 * so each link is tested before use. Finger and console both move the nozzle through moveShower().
 */
#include "locations/korvel_garage/app/garage/node/S_wash_shower.h"

#include <algorithm>
#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/D_bubbleEmptyNode.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_wash_area_ground.h"
#include "locations/korvel_garage/app/garage/node/S_wash_gun.h"
#include "locations/korvel_garage/app/garage/node/S_wash_workstation.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

// Gives null both when the link has expired and when the node is of another type, so callers need
// a single test.
template <class T>
std::shared_ptr<T> registered(const std::weak_ptr<common::StaticNode>& w) {
    return std::dynamic_pointer_cast<T>(w.lock());
}

// Converting through the parent puts nodes with different parents, such as a bubble and the
// nozzle, on one axis where they can be compared.
double screenX(const engine::Node& n) {
    return (n.getParent() ? n.getParent()->convertToWorldSpace(n.getPosition()) : n.getPosition()).x;
}

}  // namespace

void S_wash_shower::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_wash_shower";
    _imgName.clear();
    _anchor = engine::Vec2{0, 1};
    _ignoreDetect = true;
    _intervalLength = common::ZimoTool::instance().getIntervalLength();
}

void S_wash_shower::loadOther() {
    setContentSize(kSize);
    _washPole = engine::Sprite::create("garage/static/wash_workstation/wash_pole.png");
    _washPole->setPosition({449.84, 175.7});
    addChild(_washPole, 500);
    _shower = engine::Sprite::create("garage/static/wash_workstation/wash_shower.png");
    _shower->setAnchorPoint({0.5, 1});
    _shower->setPosition({kSize.width / 2, kSize.height});
    addChild(_shower, 50);
    const double w = _shower->getContentSize().width;
    // Places the effect at the middle of the nozzle and stops it at once, so nothing flows until
    // resetSystem(). The result is null if no particle system comes back, which is why later uses
    // test the pointer.
    auto make = [&](const char* name) {
        auto p = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle(name, _shower.get(), false));
        if (!p) return p;
        p->setLocalZOrder(-500);
        p->setPosition({w / 2, 30});
        p->stopSystem();
        return p;
    };
    _particle = make("car_wash2");
    _bubblePar = make("car_washpaopao");
    if (Main* m = Main::current()) m->_washShower = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

double S_wash_shower::nozzleScreenX() const { return _shower ? screenX(*_shower) : 0; }

// stopFoam() sets _status to idle and closes the shared loop and sound, so it has to run before
// the water status is set and both are opened again.
void S_wash_shower::startSpray() {
    if (!_hasParticle && _particle) {
        _particle->resetSystem();
        _hasParticle = true;
    }
    stopFoam();
    Main* m = Main::current();
    if (m)
        if (auto ws = registered<S_wash_workstation>(m->_washWorkStation)) ws->btnBeCancelEvent(2);
    if (m)
        if (auto g = registered<S_wash_area_ground>(m->_washAreaGround)) g->playParticle();
    _status = kWater;
    openWorkSc();
    playWorkSnd();
}

void S_wash_shower::stopSpray() {
    _status = kIdle;
    if (D_vehicle* car = waterCar()) car->stopWaterParticle();
    _waterCar.reset();
    Main* m = Main::current();
    auto gun = m ? registered<S_wash_gun>(m->_washGun) : nullptr;
    // The wash gun uses the same ground effect, so it is left running while the gun still has its
    // particle on.
    if (!(gun && gun->_hasParticle) && m)
        if (auto g = registered<S_wash_area_ground>(m->_washAreaGround)) g->stopParticle();
    if (_hasParticle && _particle) _particle->stopSystem();
    _hasParticle = false;
    stopWorkSc();
    stopPlayWorkSnd();
}

// stopSpray() goes first because it resets _status and closes the loop and sound that foam is
// about to open; it also ends the splash on the remembered vehicle.
void S_wash_shower::startFoam() {
    stopSpray();
    if (Main* m = Main::current())
        if (auto ws = registered<S_wash_workstation>(m->_washWorkStation)) ws->btnBeCancelEvent(1);
    _status = kFoam;
    openWorkSc();
    if (!_hasBubblePar && _bubblePar) {
        _bubblePar->resetSystem();
        _hasBubblePar = true;
    }
    playWorkSnd();
}

void S_wash_shower::stopFoam() {
    _status = kIdle;
    stopWorkSc();
    if (_hasBubblePar && _bubblePar) _bubblePar->stopSystem();
    _hasBubblePar = false;
    stopPlayWorkSnd();
}

void S_wash_shower::openWorkSc() {
    // A second pair of cycles would double the work rate and lose the handles needed to stop the
    // first pair.
    if (_haveSc) return;
    _haveSc = true;
    std::weak_ptr<engine::Node> pole = _washPole;
    std::weak_ptr<engine::Node> nozzle = _shower;
    _effectAction = zk::A::cycle({{"fn",
                                   [pole, nozzle] {
                                       if (auto p = pole.lock()) zk::A::at(p, {{"jumpBy", 0.1, engine::Vec2{0, 0}, 1, 1}});
                                       if (auto n = nozzle.lock()) zk::A::at(n, {{"jumpBy", 0.1, engine::Vec2{0, 0}, 3.5, 1}});
                                   }},
                                  {"delay", 0.1}})
                        .at(_shower);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _scAction = zk::A::cycle({{"delay", kTick}, {"fn", [weak] {
                                                     if (auto s = std::dynamic_pointer_cast<S_wash_shower>(weak.lock()))
                                                         s->work();
                                                 }}})
                    .at(this);
}

void S_wash_shower::stopWorkSc() {
    if (!_haveSc) return;
    _haveSc = false;
    if (_effectAction) _shower->stopAllActions();
    _effectAction = nullptr;
    // An action may be cut off in mid-hop, so the height is put back by hand. The x position is
    // left alone, which keeps the nozzle where it was moved to.
    _shower->setPositionY(kSize.height);
    if (_washPole) {
        _washPole->stopAllActions();
        _washPole->setPosition({449.84, 175.7});
    }
    if (_scAction) stopAction(_scAction);
    _scAction = nullptr;
}

void S_wash_shower::playWorkSnd() {
    if (_isPlaySound) return;
    _isPlaySound = true;
    // _status picks the sound, so callers set it before they call this.
    _workSnd = zk::soundEffect().play(_status == kFoam ? kFoamSound : kWaterSound);
    const double w = engine::Director::instance().getWinSize().width;
    common::Tool::setEffect(_workSnd, {getPositionX() + kSize.width / 2, 0}, w / 2 + 200, w + 200);
}

void S_wash_shower::stopPlayWorkSnd() {
    if (!_isPlaySound) return;
    _isPlaySound = false;
    zk::sound().stopEffect(_workSnd);
    _workSnd = 0;
}

void S_wash_shower::work() {
    const double nx = nozzleScreenX();
    if (!_areaCarTbl.empty()) {
        auto& cars = _areaCarTbl.cars();
        // Shuffles in place: with 3 vehicles, slot 2 swaps with one of slots 0 to 2, then slot 1
        // with slot 0 or 1. Without this the front vehicle would be served first on every tick.
        for (std::size_t i = cars.size(); i > 1; --i)
            std::swap(cars[i - 1], cars[static_cast<std::size_t>(engine::Random::instance().integer(0, static_cast<long long>(i) - 1))]);
        for (const auto& w : std::vector<std::weak_ptr<D_vehicle>>(cars)) {
            auto car = w.lock();
            if (!car || !car->isRunning()) continue;
            for (D_bubbleEmptyNode* b : car->bubbleList()) {
                // The limit is strict: with the nozzle at 500, a bubble at 381 is in reach and one
                // at 380 is not.
                if (!(std::fabs(screenX(*b) - nx) < kReach)) continue;
                bool answer = false;
                if (_status == kWater) {
                    answer = b->randomBubbleDieOut({0, 120});
                    const bool splash = car->playWaterParticle(nx);
                    D_vehicle* remembered = waterCar();
                    // At most one vehicle is remembered as splashed: going from A to B stops the
                    // splash on A, and a splash that did not start stops the remembered one too.
                    if (remembered && (!splash || remembered != car.get())) remembered->stopWaterParticle();
                    _waterCar = car;
                } else if (_status == kFoam) {
                    answer = b->createBubble(kFoamCount);
                }
                // One success ends the tick and skips the table update below, so the vehicle list
                // is refreshed on ticks without a success.
                if (answer) return;
            }
        }
    }
    if (_areaCarTbl.empty())
        if (D_vehicle* remembered = waterCar()) remembered->stopWaterParticle();
    _areaCarTbl.update(nx);
}

// Keeps the whole picture on the rail: a nozzle 100 wide stays between 50 and 850. std::clamp
// needs its low bound not above the high one, so the picture must not be wider than 900.
void S_wash_shower::moveShower(double dir) {
    const double half = _shower->getContentSize().width / 2;
    _shower->setPositionX(std::clamp(_shower->getPositionX() + dir, half, kSize.width - half));
}

bool S_wash_shower::canBeTouch(const engine::Vec2& p) { return _shower && _shower->hitTest(p); }

bool S_wash_shower::onTouchBegan2(double x, double, const engine::TouchEvent&) {
    if (common::ZimoTool::instance().fingerNum() > 1) return false;
    zk::soundEffect().play(kGrabSound);
    _touchX = x;
    return true;
}

// Applies just the movement since the last event, so a nozzle grabbed off its middle does not jump
// to the finger.
void S_wash_shower::onTouchMoved2(double x, double, const engine::TouchEvent&) {
    moveShower(x - _touchX);
    _touchX = x;
}

}  // namespace korvel_garage
