/*
 * Switches the door between its two pictures and places and drives the oven's heating with it.
 * loadOther registers the door with its parent oven, which reads _status to judge drops and
 * removals. doorEvent flips the status, runs openDoor or closeDoor, starts or stops the pulse and
 * records the new status. _isDoorMove blocks further taps until the queued steps have finished.
 */
#include "locations/korvel_home/app/home/node/S_oven_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/S_carton.h"
#include "locations/korvel_home/app/home/node/S_oven.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {

constexpr engine::Size kGlowSize{130, 55};
constexpr engine::Color3 kGlowColour{255, 84, 20};
constexpr engine::Vec2 kGlowPlace{70.14, 36.12};
constexpr engine::Vec2 kParticlePlace{110, 10};
constexpr double kParticleDepth = 500;

}  // namespace

void S_oven_door::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = "s_oven_door";
    // Any value other than 1 is read as closed.
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    _imgName = kClosedPicture;
}

// Null when the parent is not an oven or there is none, which is why callers test it.
S_oven* S_oven_door::oven() const { return dynamic_cast<S_oven*>(getParent()); }

void S_oven_door::loadOther() {
    if (S_oven* o = oven()) o->_door = std::static_pointer_cast<S_oven_door>(shared_from_this());
    _red = common::Tool::loadMask(kGlowSize, kGlowColour, 0);
    _red->setAnchorPoint({0.5, 0.5});
    _red->setPosition(kGlowPlace);
    addChild(_red, -1);
}

void S_oven_door::initData() {
    // A closed door needs no work here: ctor has already chosen its picture.
    if (_status != kOpen) return;
    _red->setVisible(false);
    setPicture(kOpenPicture);
    setPosition(kOpenPlace);
    // The same flag openDoor sets, so a door loaded open behaves like one opened by a tap.
    _ignoreDetect = true;
}

void S_oven_door::doorEvent() {
    // Ignored taps leave the status untouched, so it cannot run ahead of the picture.
    if (_isDoorMove) return;
    // Swaps the two values: 1 % 2 + 1 = 2 and 2 % 2 + 1 = 1.
    _status = _status % 2 + 1;
    stopAllActions();
    S_oven* o = oven();
    if (_status == kOpen) {
        openDoor();
        if (o) o->stopWork();
    } else {
        closeDoor();
        if (o) o->doWork();
    }
    setParam("status", _status);
}

void S_oven_door::openDoor() {
    _ignoreDetect = true;
    _isDoorMove = true;
    // The glow outlasts the closing movement, so it may still be running when the door is opened
    // again; it is stopped and hidden here.
    _red->stopAllActions();
    _red->setVisible(false);
    zk::soundEffect().play(kOpenSound);
    if (S_oven* o = oven()) {
        auto steam = common::Tool::createParticle(kOpenParticle, o);
        steam->setPosition(kParticlePlace);
        steam->setLocalZOrder(kParticleDepth);
    }
    zk::A::at(this, {{"fn", [this] {
                          setPicture(kOpenPicture);
                          setPosition(kOpenPlace);
                          // The record keeps the closed place: the open one is derived.
                          updateNodeData(_position);
                          _isDoorMove = false;
                      }}});
    if (Main* m = Main::current())
        if (auto* carton = dynamic_cast<S_carton*>(m->_carton.lock().get())) carton->paperGuide();
}

void S_oven_door::closeDoor() {
    _ignoreDetect = false;
    _isDoorMove = true;
    zk::soundEffect().play(kCloseSound);
    // Read before the squash begins, so the last scaling step returns to exactly these values: 1
    // goes to 0.97 and back to 1.
    const double sx = getScaleX(), sy = getScaleY();
    zk::A::at(this, {{"fn", [this] {
                          setPicture(kClosedPicture);
                          // _position still holds the closed place, because opening moves the node
                          // without changing it.
                          setPosition(_position);
                          heating();
                      }},
                     {"scaleTo", kSquashTime, sx * kSquash, sy * kSquash},
                     {"scaleTo", kBackTime, sx, sy},
                     {"fn", [this] { _isDoorMove = false; }}});
}

void S_oven_door::heating() {
    _red->stopAllActions();
    _red->setVisible(true);
    _red->setOpacity(0);
    // Four steps of 0.5 seconds make a glow of 2 seconds that ends fully transparent, so the
    // sprite need not be hidden afterwards.
    zk::A::at(_red, {{"fadeTo", kGlowStep, 150}, {"fadeTo", kGlowStep, 50}, {"fadeTo", kGlowStep, 120},
                     {"fadeTo", kGlowStep, 0}});
    S_oven* o = oven();
    if (!o) return;
    // A copy of the list, so the loop holds even if the oven's children change while items ripen.
    for (const auto& c : std::vector<engine::NodePtr>(o->getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        // Selects by place, not by category: ripening is called on each dynamic node inside the
        // compartment.
        if (item && o->isInside(*item)) item->ripening(true);
    }
}

bool S_oven_door::staticJudgeNode(common::DynamicNode& node, bool) {
    // Nothing rests on the door, so the node goes straight to the floor and counts as handled.
    node.placeFloor();
    return true;
}

}  // namespace korvel_home
