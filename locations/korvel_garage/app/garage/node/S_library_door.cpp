#include "locations/korvel_garage/app/garage/node/S_library_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/node/Labyrinth_gate.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel_garage {
namespace {

// A ball saved outside the maze's boundary could never be reached again.
bool insideMaze(engine::Vec2 p) { return p.x > 235 && p.x < 845 && p.y > 55 && p.y < 280; }

int storeFlag(const char* key) {
    return zk::ST().getNumber(key, 1.0).value_or(1) == 2 ? 2 : 1;
}

}  // namespace

void S_library_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_library_door";
    _isActive = storeFlag(kSolvedKey);
    _startActive = storeFlag(kStartKey);
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    const engine::Vec2 ball = common::Params::point(params, "ballIniPos", kBallStart);
    _ballIniPos = insideMaze(ball) ? ball : kBallStart;
}

void S_library_door::loadOther() { setContentSize(kSize); }

void S_library_door::loadLabyrinth(bool noSound) {
    loadGate();
    if (_status == kOpen) {
        openDoor(0, noSound);
    } else {
        closeDoor(0, noSound);
        guideEvent();
    }
}

void S_library_door::loadGate() {
    if (_gate) return;
    auto stencil = engine::Sprite::create(kMask);
    // Without its art the mask cuts the door's whole panel, so that the maze shows.
    if (stencil->isPlaceholder()) stencil->setContentSize(kSize);
    stencil->setPosition(kMaskPoint);
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0);
    addChild(_clip, -99);
    _gate = Labyrinth_gate::create(std::static_pointer_cast<S_library_door>(shared_from_this()), _ballIniPos);
    _gate->setAnchorPoint({0.5, 0});
    _gate->setPosition(kGatePoint);
    _clip->addChild(_gate);
    if (_startActive == 2) _gate->loadStartActive();
}

void S_library_door::activeStart() {
    if (_startActive == 2) return;
    zk::ST().setNumber(kStartKey, 2);
    _startActive = 2;
    if (_gate) _gate->loadStartActive();
}

void S_library_door::controlDoor() {
    if (_status == kOpen) closeDoor();
    else openDoor();
}

void S_library_door::openDoor(double time, bool noSound) {
    if (!_canControl) return;
    _canControl = false;
    if (!noSound) zk::soundEffect().play(kOpenSound);
    changeStatus(kOpen);
    stopGuideAct();
    if (_moveAct) stopAction(_moveAct);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _moveAct = zk::A::at(this, {{"easing", "sineOut", {"moveTo", time, engine::Vec2{getPositionX(), kOpenOvershoot}}},
                                {"easing", "sineOut", {"moveBy", kOpenSettle, engine::Vec2{0, kOpenY - kOpenOvershoot}}},
                                {"fn", [weak] {
                                     auto self = std::dynamic_pointer_cast<S_library_door>(weak.lock());
                                     if (!self) return;
                                     self->_moveAct.reset();
                                     self->_ignoreDetect = true;
                                     self->_canControl = true;
                                     self->updateNodeData();
                                 }}});
}

void S_library_door::closeDoor(double time, bool noSound) {
    if (!_canControl) return;
    _canControl = false;
    if (!noSound) zk::soundEffect().play(kCloseSound);
    changeStatus(kClosed);
    if (_moveAct) stopAction(_moveAct);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _moveAct = zk::A::at(this, {{"easing", "sineIn", {"moveTo", time, engine::Vec2{getPositionX(), 0}}},
                                {"moveBy", kBounceTime, engine::Vec2{0, kBounce}},
                                {"moveBy", kBounceTime, engine::Vec2{0, -kBounce}},
                                {"fn", [weak] {
                                     auto self = std::dynamic_pointer_cast<S_library_door>(weak.lock());
                                     if (!self) return;
                                     self->_moveAct.reset();
                                     self->_ignoreDetect = false;
                                     self->_canControl = true;
                                     self->updateNodeData();
                                 }}});
}

// A rolling ball's place changes in every frame: storing it each time would commit the
// garage's layout 60 times a second. It is written in memory and stored once the ball
// slows to rest, so a kill while it rolls finds it where it last came to rest.
void S_library_door::updateBallPos(engine::Vec2 point) {
    if (!_myInfo) return;
    const std::optional<engine::Vec2> was = common::Params::point(_myInfo->params, "ballIniPos");
    if (writeParam("ballIniPos", common::Params::fromPoint(point))) _ballPlaceUnstored = true;
    // The step in which the ball slows to rest stores its place; the last creep after it
    // waits for the layout's next write.
    const bool resting = was && was->distance(point) < kBallRestStep;
    if (resting && !_ballResting) storeBallPos();
    _ballResting = resting;
}

void S_library_door::storeBallPos() {
    if (!_ballPlaceUnstored) return;
    _ballPlaceUnstored = false;
    common::ZimoTool::instance().markDirty(this);
}

void S_library_door::changeStatus(int status) {
    _status = status;
    setParam("status", status);
}

void S_library_door::guideEvent() {
    stopGuideEvent();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _guideEvent = zk::A::cycle({{"delay", kHopEvery}, {"fn", [weak] {
                                    if (auto self = std::dynamic_pointer_cast<S_library_door>(weak.lock()))
                                        self->guideAct();
                                }}})
                      .at(this);
}

void S_library_door::guideAct() {
    if (_status == kOpen || !_canControl) return;
    stopGuideAct();
    _guideAct = zk::A::at(this, {{"easing", "sineOut", {"moveBy", 0.6, engine::Vec2{0, 15}}},
                                 {"easing", "sineOut", {"moveBy", 0.2, engine::Vec2{0, -15}}},
                                 {"moveBy", 0.08, engine::Vec2{0, 3}},
                                 {"moveBy", 0.08, engine::Vec2{0, -3}}});
}

void S_library_door::stopGuideEvent() {
    if (_guideEvent) stopAction(_guideEvent);
    _guideEvent.reset();
}

void S_library_door::stopGuideAct() {
    if (_guideAct) stopAction(_guideAct);
    _guideAct.reset();
}

bool S_library_door::isMazeStar(const common::DynamicNode& node) {
    return node._myInfo && node._myInfo->node == "D_star" && node._tag == kMazeStarTag;
}

// The closed door keeps nothing: the maze's star activates it and is used up; every other
// drop falls to the floor in front of it.
bool S_library_door::staticJudgeNode(common::DynamicNode& node, bool) {
    if (isMazeStar(node) && _startActive != 2) {
        activeStart();
        common::ZimoTool::instance().removeData(node);
        node.clearNodeData();
        node.removeFromParent();
        return true;
    }
    placeFloor(node);
    return true;
}

// The door takes every touch on it, so that nothing behind the panel (the parked car)
// can be pulled out through it.
bool S_library_door::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    if (!_gate) return false;
    const engine::Vec2 p = convertToNodeSpace({x, y});
    stopGuideEvent();
    if (_startActive == 2 && p.y < kBand) controlDoor();
    else _gate->onTouchBegan2(x, y);
    return true;
}

void S_library_door::onTouchMoved2(double x, double y, const engine::TouchEvent&) {
    if (_gate) _gate->onTouchMoved2(x, y);
}

void S_library_door::onTouchEnded2(double x, double y, const engine::TouchEvent&) {
    guideEvent();
    if (_gate) _gate->onTouchEnded2(x, y);
}

}  // namespace korvel_garage
