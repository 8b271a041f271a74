/*
 * Runs a hand-held water gun on a hose. A touch moves the gun from the world root to the main
 * layer, starts the spray and a reach check on each frame; release undoes this and puts the gun
 * back on the root. Held positions are therefore screen positions while the wall point lives in
 * the world, and wallScreenPoint bridges the two. The hose is redrawn by a scheduled update that
 * runs whether the gun is held or not.
 */
#include "locations/korvel_garage/app/garage/node/S_wash_gun.h"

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
#include "locations/korvel_garage/app/garage/node/S_wash_shower.h"
#include "zk/actions/A.h"
#include "zk/core/PlanHandle.h"
#include "zk/geometry/UPoint.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

constexpr engine::Color4 kHoseColour{84, 99, 111, 255};
constexpr const char* kHoseKey = "washGunHose";

// Turns the reach, given in world units, into screen units.
double scaleS() { return zk::Globals::instance().KORVEL_BG_SCALE2; }

}  // namespace

void S_wash_gun::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = kCategory;
    _ignoreDetect = true;
    _anchor = engine::Vec2{0.5, 0.17};
    _imgName = "garage/static/wash_gun/1.png";
}

void S_wash_gun::loadOther() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    auto holder = engine::Sprite::create("garage/static/wash_gun/base.png");
    holder->setPosition({3700, 45});
    if (root) root->addChild(holder, 100);
    _gun2 = engine::Sprite::create("garage/static/wash_gun/2.png");
    _gun2->setPosition({27.88, 36});
    _gun2->setScale(1.3);
    _gun2->setVisible(false);
    addChild(_gun2, -50);
    // A tiny node marking where the water lands; as a child it moves with the gun, and washTick
    // reads its world position.
    _waterJudgeNode = engine::Node::create();
    _waterJudgeNode->setContentSize({0.1, 0.1});
    _waterJudgeNode->setPosition({28, 140});
    addChild(_waterJudgeNode, 55);
    _particle = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle("car_wash1", this, false));
    if (_particle) {
        _particle->setLocalZOrder(-500);
        _particle->setPosition({getContentSize().width / 2, 88});
        _particle->stopSystem();
    }
    _hoseEnd = engine::Sprite::create("point.png");
    _hoseEnd->setPosition({27, 5});
    _hoseEnd->setVisible(false);
    addChild(_hoseEnd, -10);
    _hoseEndPoint = _hoseEnd->getPosition();
    // The wall end of the hose is a hidden node on the world root, so it scrolls with the scene.
    _dot2 = engine::Sprite::create("point.png");
    _dot2->setPosition(kWallPoint);
    _dot2->setVisible(false);
    if (root) root->addChild(_dot2);
    _line = engine::DrawNode::create();
    addChild(_line, -1);
    updateLine();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Scheduled rather than run as an action, because onTouchBegan2 stops all actions and does not
    // start this one again.
    schedule(
        [weak](double) {
            if (auto s = std::dynamic_pointer_cast<S_wash_gun>(weak.lock())) s->updateLine();
        },
        kHoseKey);
    if (Main* m = Main::current()) m->_washGun = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

engine::Vec2 S_wash_gun::wallScreenPoint() const {
    if (!_dot2 || !_dot2->getParent()) return kWallPoint;
    return _dot2->getParent()->convertToWorldSpace(_dot2->getPosition());
}

// Both ends are needed in the gun's own space, where the gun's end is fixed and the wall's end
// shifts with every move or scroll. The control point lies midway in x at the gun end's height:
// ends {27, 5} and {227, -95} give {127, 5}, so the hose leaves the gun level and then bends to
// the wall.
void S_wash_gun::updateLine() {
    if (!_line) return;
    const engine::Vec2 e = _hoseEndPoint;
    const engine::Vec2 w = convertToNodeSpace(wallScreenPoint());
    zk::UPoint::BezierLine line;
    line.startPos = w;
    line.endPos = e;
    line.controlPos = {(e.x + w.x) / 2, e.y};
    line.color = kHoseColour;
    line.stroke = 9;
    line.drawNode = _line;
    zk::UPoint::redrawBezierLine(line, _drawnLine);
}

// Ids other than 1 and 3 are silent.
void S_wash_gun::playClickSound(int id) {
    if (id == 1) zk::soundEffect().play(kPickSound);
    else if (id == 3) zk::soundEffect().play(kPutSound);
}

bool S_wash_gun::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    // This also kills the wash and reach cycles, so their handles and flags must be reset before
    // startSpray; a stale _haveSc would keep the new wash cycle from starting.
    stopAllActions();
    _scAtion = nullptr;
    _haveSc = false;
    _checkCrashAction = nullptr;
    _hasOpenCheck = false;
    _gun2->setVisible(true);
    setOpacity(0);
    playClickSound(1);
    startSpray();
    // The parent changes before the position is set, since x and y are meant for the main layer.
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) changeParent(m, kHeldZ);
    setPosition({x, y});
    if (!_hasOpenCheck) {
        _hasOpenCheck = true;
        std::weak_ptr<engine::Node> weak = weak_from_this();
        // Checking on moves alone is not enough: the scene can scroll under a resting finger and
        // carry the wall point away from the gun.
        _checkCrashAction = zk::A::cycle({{"delay", 1.0 / 60}, {"fn", [weak] {
                                                                    if (auto s = std::dynamic_pointer_cast<S_wash_gun>(weak.lock()))
                                                                        s->checkCrash();
                                                                }}})
                                .at(this);
    }
    return true;
}

void S_wash_gun::onTouchMoved2(double x, double y, const engine::TouchEvent&) {
    const engine::Vec2 w = wallScreenPoint();
    const double s = scaleS();
    const double h = engine::Director::instance().getWinSize().height;
    // The axes are tested apart, so a finger beyond the sideways reach still moves the gun up and
    // down. With a scale of 0.5 the gun may go 45 to the left and 375 to the right of the wall
    // point.
    if (x - w.x > -kReachLeft * s && x - w.x < kReachRight * s) setPositionX(x);
    if (y - w.y > 20 && y - w.y < h - 300 * s) setPositionY(y);
    common::ZimoTool& zt = common::ZimoTool::instance();
    const zk::Globals& g = zk::Globals::instance();
    // Past either scene edge the world scrolls that way, until the finger comes back between them.
    if (x > g.KORVEL_SCENE_RIGHT) zt.sceneMove(*this, 1);
    else if (x < g.KORVEL_SCENE_LEFT) zt.sceneMove(*this, -1);
    else zt.stopSceneMove(*this);
}

void S_wash_gun::checkCrash() {
    const engine::Vec2 w = wallScreenPoint();
    const double s = scaleS();
    if (getPositionX() - w.x < -kReachLeft * s) setPositionX(w.x - kReachLeft * s);
    else if (getPositionX() - w.x > kReachRight * s) setPositionX(w.x + kReachRight * s);
}

void S_wash_gun::onTouchEnded2(double, double, const engine::TouchEvent&) {
    playClickSound(3);
    // Must end before recoverInit, or the check would compare a position on the world root with a
    // screen position.
    if (_checkCrashAction) stopAction(_checkCrashAction);
    _checkCrashAction = nullptr;
    _hasOpenCheck = false;
    recoverInit();
    common::ZimoTool::instance().stopSceneMove(*this);
}

// Particle, wash cycle and sound each have their own flag, so a call while spraying restarts none
// of them.
void S_wash_gun::startSpray() {
    if (!_hasParticle && _particle) {
        _particle->resetSystem();
        _hasParticle = true;
    }
    if (!_haveSc) {
        _haveSc = true;
        std::weak_ptr<engine::Node> weak = weak_from_this();
        _scAtion = zk::A::cycle({{"delay", kTick}, {"fn", [weak] {
                                                       if (auto s = std::dynamic_pointer_cast<S_wash_gun>(weak.lock()))
                                                           s->washTick();
                                                   }}})
                       .at(this);
    }
    if (!_isPlaySound) {
        _isPlaySound = true;
        _workSnd = zk::soundEffect().play(kSpraySound);
    }
}

void S_wash_gun::stopSpray() {
    if (_isPlaySound) zk::sound().stopEffect(_workSnd);
    _isPlaySound = false;
    _workSnd = 0;
    Main* m = Main::current();
    auto shower = m ? std::dynamic_pointer_cast<S_wash_shower>(m->_washShower.lock()) : nullptr;
    // The floor splash is shared with the shower, so it is left running while the shower is in its
    // water state.
    if (!(shower && shower->_status == S_wash_shower::kWater) && m)
        if (auto g = std::dynamic_pointer_cast<S_wash_area_ground>(m->_washAreaGround.lock())) g->stopParticle();
    if (_hasParticle && _particle) _particle->stopSystem();
    _hasParticle = false;
    if (_scAtion) stopAction(_scAtion);
    _scAtion = nullptr;
    _haveSc = false;
}

// Washes only the first listed vehicle with an opaque spot under the water point, and looks for
// nearby vehicles again only when none was hit. A bubble node offset by {60, 80} is 100 away and
// gets washed; one at {72, 96} is exactly 120 away and does not.
void S_wash_gun::washTick() {
    const engine::Vec2 p = _waterJudgeNode->convertToWorldSpace({0, 0});
    for (const auto& w : _areaCarTbl.cars()) {
        auto car = w.lock();
        if (!car || !car->isRunning() || !car->isTouchNotAlpha(p.x, p.y)) continue;
        for (D_bubbleEmptyNode* b : car->bubbleList()) {
            const engine::Vec2 bp = b->convertToWorldSpaceAR({0, 0});
            if (!(std::hypot(bp.x - p.x, bp.y - p.y) < kReach)) continue;
            const engine::Vec2 q = b->convertToNodeSpace(p);
            b->randomBubbleDieOut(q);
            // One of two equally likely draws, so about half of the hits also push the bubbles.
            if (engine::Random::instance().integer(1, 2) == 2) b->brushBubble(q);
        }
        return;
    }
    _areaCarTbl.update(getParent() ? getParent()->convertToWorldSpace(getPosition()).x : getPositionX());
}

void S_wash_gun::recoverInit() {
    setOpacity(255);
    _gun2->setVisible(false);
    stopSpray();
    if (_line) _line->setVisible(false);
    common::ZimoTool& zt = common::ZimoTool::instance();
    // _position is the resting place on the world root, so the gun has to be back under the root
    // before it is set.
    if (common::WorldRoot* root = zt.rootNode()) changeParent(root, kRestZ);
    setPosition(_position);
    updateNodeData();
    zt.stopSceneMove(*this);
    // The hose stays hidden for about a frame while the gun jumps, so that the line drawn for the
    // old place is not seen at the new one. The weak pointer lets the gun go away in the meantime.
    std::weak_ptr<engine::Node> weakLine = _line;
    if (common::BaseMainLayer* m = zt.mainLayer())
        zk::PlanHandle::start(*m, [weakLine] {
            if (auto l = weakLine.lock()) l->setVisible(true);
        }, 1.0 / 60);
    if (_particle && _particle->getParent()) _particle->stopSystem();
}

}  // namespace korvel_garage
