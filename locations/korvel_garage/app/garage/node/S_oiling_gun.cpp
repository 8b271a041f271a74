/*
 * Moves the nozzle between its holder, the finger and a vehicle's filler, and redraws the hose to
 * wherever it is. A touch starts a repeating check that either plugs the nozzle in or sends it
 * home; once it is plugged in, the frame update keeps it at the filler and the vehicle reports its
 * drags through the nodeTake methods. The ways home end in recoverInit, which clears the link and
 * the saved index. _car tells whether the nozzle is plugged in, and _checkAction whether a finger
 * still leads it. loadOther has to run before initData, which measures the hose and may animate
 * _gun2.
 */
#include "locations/korvel_garage/app/garage/node/S_oiling_gun.h"

#include <algorithm>
#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "zk/actions/A.h"
#include "zk/core/PlanHandle.h"
#include "zk/geometry/UPoint.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

constexpr engine::Color4 kHoseColour{84, 99, 111, 255};
constexpr const char* kHoseKey = "oilGunHose";

// A node's position is in its parent's space, so the parent does the conversion; a node without a
// parent gives its position unchanged.
engine::Vec2 worldOf(const engine::Node& n) {
    return n.getParent() ? n.getParent()->convertToWorldSpace(n.getPosition()) : n.getPosition();
}

double distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void S_oiling_gun::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = kCategory;
    _imgName = "garage/static/oil_machine/gun.png";
    _ignoreDetect = true;
    // Only a number is taken, so a null, which recoverInit passes when it saves, leaves _carIndex
    // empty and initData has nothing to plug in.
    if (params.is_object() && params.contains("carIndex") && params["carIndex"].is_number())
        _carIndex = params["carIndex"].get<int>();
}

void S_oiling_gun::loadOther() {
    _gun2 = engine::Sprite::create("garage/static/oil_machine/gun2.png");
    _gun2->setPosition(kGun2Rest);
    _gun2->setVisible(false);
    addChild(_gun2, -500);
    loadLine();
    // The pump's button finds the nozzle through this pointer to start and stop pumping.
    if (Main* m = Main::current()) m->_oilGun = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    _stent = engine::Sprite::create("garage/static/oil_machine/stent/2.png");
    _stent->setPosition({22.55, 67.73});
    addChild(_stent, 50);
}

void S_oiling_gun::loadLine() {
    _hoseEnd = engine::Sprite::create("point.png");
    _hoseEnd->setPosition({28.2, 12});
    _hoseEnd->setVisible(false);
    _gun2->addChild(_hoseEnd, 1110);
    _dot2 = engine::Sprite::create("point.png");
    _dot2->setPosition(kWallPoint);
    _dot2->setVisible(false);
    // The marker hangs on the world root and not on the nozzle, so the hose's pump end stays put
    // while the nozzle is carried about.
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) root->addChild(_dot2);
    _line = engine::DrawNode::create();
    addChild(_line, -1);
    updateLineCycle();
    // The flag keeps a repeated loadLine from scheduling the redraw twice; onExitTransitionStart
    // clears it together with the schedule.
    if (_lineScheduled) return;
    _lineScheduled = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule(
        [weak](double) {
            if (auto self = std::dynamic_pointer_cast<S_oiling_gun>(weak.lock())) self->updateLineCycle();
        },
        kHoseKey);
}

void S_oiling_gun::onExitTransitionStart() {
    unschedule(kHoseKey);
    _lineScheduled = false;
}

engine::Rect S_oiling_gun::getInteractiveBox() const { return getCascadeBoundingBox(); }

void S_oiling_gun::updateNodeData(std::optional<engine::Vec2>) {
    if (!_myInfo) return;
    // The argument is ignored: _position, the rest place, is passed on, and z is written after the
    // base call so that kRestZ is what remains.
    common::StaticNode::updateNodeData(_position);
    _myInfo->params["z"] = kRestZ;
}

D_vehicle* S_oiling_gun::car() const { return _car.lock().get(); }

double S_oiling_gun::distanceToPump() const {
    // With no marker yet the distance is 0, which passes none of the pull-out limits.
    if (!_dot2) return 0;
    return distance(worldOf(*this), worldOf(*_dot2));
}

int S_oiling_gun::hosePieces() const { return _isAddingOil ? kPiecesPumping : kPiecesIdle; }

int S_oiling_gun::thickPiece() const {
    if (!_isAddingOil || !isLinked()) return 0;
    // The counter falls by 0.5 a frame and is rounded up, so each piece is thick for two frames:
    // 25 and 24.5 give piece 25, 24 and 23.5 give piece 24.
    return static_cast<int>(std::ceil(_bigSegmentId));
}

void S_oiling_gun::followFiller() {
    D_vehicle* c = car();
    common::DynamicNode* filler = c ? c->oilFiller() : nullptr;
    if (!filler || !getParent() || !filler->getParent()) return;
    // The point goes through world space because the filler and the nozzle have different parents.
    const engine::Vec2 world = filler->convertToWorldSpace({filler->getContentSize().width / 2 - 2, -34});
    setPosition(getParent()->convertToNodeSpace(world));
    // In front of the vehicle, whatever holds it (a finger carries it high).
    const engine::Node* top = c;
    while (top->getParent() && top->getParent() != getParent()) top = top->getParent();
    // With a shared parent, a vehicle at depth 500 leaves the nozzle at 10000, while one at 12000
    // lifts it to 12001. If the climb ends in another branch, depths can't be compared and kHeldZ
    // is used.
    const double z = top->getParent() == getParent() ? std::max(kHeldZ, top->getLocalZOrder() + 1) : kHeldZ;
    if (getLocalZOrder() != z) setLocalZOrder(z);
}

// --- the hose ---

void S_oiling_gun::updateLineCycle() {
    // The nozzle is moved first, because the hose's ends are worked out from its position below.
    if (isLinked()) followFiller();
    if (!_line || !_hoseEnd || !_dot2) return;
    // _line is a child of the nozzle, so both ends are converted into the nozzle's own space; the
    // pump end therefore has new coordinates whenever the nozzle moves.
    const engine::Vec2 p1 = convertToNodeSpace(_hoseEnd->convertToWorldSpaceAR({0, 0}));
    const engine::Vec2 p2 = convertToNodeSpace(worldOf(*_dot2));
    zk::UPoint::BezierLine line;
    line.startPos = p2;
    line.endPos = p1;
    // The control point lies 150 below the nozzle's end, which makes the hose sag. With p1 at (28,
    // 12) and p2 at (-200, 40) it is (-78, -138).
    line.controlPos = {(p1.x + p2.x) / 2 + 8, p1.y - 150};
    line.color = kHoseColour;
    line.stroke = kStroke;
    line.segments = hosePieces();
    line.thickSegment = thickPiece();
    line.thickStroke = kThickStroke;
    line.drawNode = _line;
    zk::UPoint::redrawBezierLine(line, _drawnLine);
    // The counter steps after the drawing and goes back to 25 on reaching 0, so thickPiece stays
    // within 1 to 25 while a linked nozzle pumps.
    if (_isAddingOil) {
        _bigSegmentId -= 0.5;
        if (_bigSegmentId <= 0) _bigSegmentId = kPiecesPumping;
    }
    if (_isAddingOil)
        if (D_vehicle* c = car()) c->beChargingAct();
}

// --- the pump ---

void S_oiling_gun::startAddOil() {
    _isAddingOil = true;
    _bigSegmentId = kPiecesPumping;
    // The event needs both pumping and a plugged-in vehicle, and whichever comes second sends it:
    // here when the vehicle was there first, in addToCar when the pump was already running.
    if (isLinked()) zk::Analytics::instance().event("garage_refuelled");
}

void S_oiling_gun::stopAddOil() { _isAddingOil = false; }

// The cycle runs on whether or not the pump does, and tests _isAddingOil at each turn. Six steps
// of 0.1 fill the 0.6 of kPulse, so one pulse ends about when the next begins.
void S_oiling_gun::startPulse() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::cycle({{"delay", kPulse},
                  {"fn",
                   [weak] {
                       auto self = std::dynamic_pointer_cast<S_oiling_gun>(weak.lock());
                       if (!self || !self->_isAddingOil) return;
                       zk::A::at(self, {{"scaleTo", 0.1, 1.04, 0.96},
                                        {"scaleTo", 0.1, 0.96, 1.04},
                                        {"scaleTo", 0.1, 1.04, 0.96},
                                        {"scaleTo", 0.1, 0.96, 1.04},
                                        {"scaleTo", 0.1, 1.02, 0.96},
                                        {"scaleTo", 0.1, 0.96, 1.02}});
                   }}})
        .at(this);
}

// --- holding ---

void S_oiling_gun::showOut(bool out) {
    // The body is made transparent and not invisible, because _gun2 and the hose are its children
    // and must still show. _stent is a child too and is faded on its own.
    setOpacity(out ? 0 : 255);
    if (_stent) _stent->setOpacity(out ? 0 : 255);
    if (_gun2) _gun2->setVisible(out);
}

void S_oiling_gun::startCheck() {
    // A second cycle would overwrite the handle of the first, which stopCheck could then no longer
    // stop.
    if (_checkAction) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _checkAction = zk::A::cycle({{"delay", kTick},
                                 {"fn",
                                  [weak] {
                                      if (auto self = std::dynamic_pointer_cast<S_oiling_gun>(weak.lock()))
                                          self->checkTick();
                                  }}})
                       .at(this);
}

void S_oiling_gun::stopCheck() {
    if (_checkAction) stopAction(_checkAction);
    _checkAction = nullptr;
}

bool S_oiling_gun::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    _isInitPos = false;
    _sentBack = false;
    zk::soundEffect().play(kLiftSound);
    // The link goes first, or the next frame's followFiller would pull the nozzle from the finger
    // back to the filler.
    if (isLinked()) unlink();
    common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer();
    if (m) changeParent(m, kHeldZ);
    // Set after the change of parent, since a position counts in the parent's space. With a tag of
    // 3 or more the nozzle rides 50 above the finger: a touch at y 200 puts it at 250.
    setPosition({x, y + (_tag >= 3 ? 50 : 0)});
    showOut(true);
    startCheck();
    return true;
}

void S_oiling_gun::onTouchMoved2(double x, double y, const engine::TouchEvent&) {
    // No check means that the nozzle has plugged in or gone home while the finger was still down,
    // so the rest of the drag must not move it.
    if (!_checkAction) return;
    setPosition({x, y + (_tag >= 3 ? 50 : 0)});
    common::ZimoTool& zt = common::ZimoTool::instance();
    const zk::Globals& g = zk::Globals::instance();
    if (x > g.KORVEL_SCENE_RIGHT) zt.sceneMove(*this, 1);
    else if (x < g.KORVEL_SCENE_LEFT) zt.sceneMove(*this, -1);
    else zt.stopSceneMove(*this);
}

void S_oiling_gun::onTouchEnded2(double, double, const engine::TouchEvent&) {
    // Plugged in during this touch, the nozzle stays with its vehicle and must not be sent home.
    if (isLinked()) return;
    stopCheck();
    common::ZimoTool::instance().stopSceneMove(*this);
    // The check has already brought it home, so neither the sound nor recoverInit is repeated.
    if (_sentBack) return;
    zk::soundEffect().play(kPutSound);
    recoverInit();
}

void S_oiling_gun::checkTick() {
    if (distanceToPump() > kPullOut) {
        nodeTakeMoveDetect(nullptr);
        return;
    }
    common::ZimoTool& zt = common::ZimoTool::instance();
    const engine::Vec2 here = worldOf(*this);
    // The first vehicle in priority order that qualifies is taken, even if another filler is
    // nearer. The limit is exclusive: a filler at 129 is plugged into, one at 130 is not.
    for (common::SceneObject* o : zt.sortByPriority(zt.getNodesByRect(getInteractiveBox()), this)) {
        auto* c = dynamic_cast<D_vehicle*>(o);
        if (!c || c->_categoryName != D_vehicle::kCategory) continue;
        // A parked vehicle sends the nozzle back to its holder: it never takes it.
        if (auto park = std::dynamic_pointer_cast<S_park_garage>(c->holder()); park && park->isParked(*c)) continue;
        common::DynamicNode* filler = c->oilFiller();
        if (!filler || distance(worldOf(*filler), here) >= kPlugIn) continue;
        // Ending the check here also makes onTouchMoved2 ignore the finger from now on.
        stopCheck();
        link(*c);
        addToCar(*c);
        interpositionEffect();
        return;
    }
}

// Both sides hold weak pointers, so neither keeps the other alive. The vehicle's list gets the
// nozzle once, however often they are linked.
void S_oiling_gun::link(D_vehicle& c) {
    _car = std::static_pointer_cast<D_vehicle>(c.shared_from_this());
    auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    for (const auto& w : c._takeNodeTab)
        if (w.lock() == self) return;
    c._takeNodeTab.push_back(self);
}

void S_oiling_gun::unlink() {
    if (D_vehicle* c = car())
        std::erase_if(c->_takeNodeTab, [this](const std::weak_ptr<common::StaticNode>& w) {
            auto p = w.lock();
            // Entries whose node is gone are dropped along with this one.
            return !p || p.get() == this;
        });
    stopInterpositionEffect();
    _car.reset();
}

// Call link first: followFiller reads the vehicle from _car and does nothing without it.
void S_oiling_gun::addToCar(D_vehicle& c) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    _carIndex = c._tblIndex;
    zt.saveNodeInfo(*this, "carIndex", c._tblIndex);
    c.openOilFiller();
    // It hangs in the filler but stays on the world root, where its record is: every
    // frame it follows the filler (followFiller).
    if (common::WorldRoot* root = zt.rootNode(); root && getParent() != root) changeParent(root, kHeldZ);
    followFiller();
    updateNodeData();
    // Plugged in, the finger no longer drags it: any edge scroll ends here.
    zt.stopSceneMove(*this);
    if (_isAddingOil) zk::Analytics::instance().event("garage_refuelled");
}

void S_oiling_gun::interpositionEffect() {
    // A running effect is left to finish, since a second one would add its moves to those of the
    // first.
    if (!_gun2 || _insertAction) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _insertAction = zk::A::at(_gun2, {{"union", zk::Step::List{{"scaleTo", 0.1, 1.15, 0.85}, {"moveBy", 0.1, engine::Vec2{0, -30}}}},
                                      {"union", zk::Step::List{{"scaleTo", 0.1, 0.85, 1.15}, {"moveBy", 0.1, engine::Vec2{0, 30}}}},
                                      {"fn",
                                       [weak] {
                                           auto self = std::dynamic_pointer_cast<S_oiling_gun>(weak.lock());
                                           // The vehicle is looked up when the step runs, as the
                                           // link may have ended since the effect began.
                                           if (self && self->car()) self->car()->beInterpositionAct();
                                       }},
                                      {"scaleTo", 0.1, 1.0},
                                      {"fn",
                                       [weak] {
                                           if (auto self = std::dynamic_pointer_cast<S_oiling_gun>(weak.lock()))
                                               self->_insertAction = nullptr;
                                       }}});
}

// The moves of -30 and 30 cancel out only if both finish, so a stopped effect needs its scale and
// place put back by hand.
void S_oiling_gun::stopInterpositionEffect() {
    if (!_gun2) return;
    if (_insertAction) _gun2->stopAction(_insertAction);
    _insertAction = nullptr;
    _gun2->setScale(1);
    _gun2->setPosition(kGun2Rest);
}

void S_oiling_gun::doPullOutAct() {
    if (!_gun2 || _pullOutAction) return;
    // Touches stay off until the last step, so the nozzle can't be lifted again before recoverInit
    // has put it home.
    _ignoreTouch = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _pullOutAction = zk::A::at(_gun2, {{"scaleTo", 0.08, 0.85, 1.15},
                                       {"union", zk::Step::List{{"scaleTo", 0.08, 1.15, 0.85}, {"moveBy", 0.08, engine::Vec2{0, -50}}}},
                                       {"fn", [weak] {
                                            auto self = std::dynamic_pointer_cast<S_oiling_gun>(weak.lock());
                                            if (!self) return;
                                            self->_pullOutAction = nullptr;
                                            self->_gun2->setScale(1);
                                            self->_gun2->setPosition(kGun2Rest);
                                            self->recoverInit();
                                            self->_ignoreTouch = false;
                                        }}});
}

void S_oiling_gun::nodeTakeMoveDetect(D_vehicle* c) {
    // The nozzle catches up with the dragged vehicle first, so that the distance is measured from
    // where it is now.
    if (c) followFiller();
    if (distanceToPump() <= kPullOut) return;
    if (!c) {
        // The check tick: back at once, while the finger still holds it.
        stopCheck();
        _sentBack = true;
        recoverInit();
        return;
    }
    doPullOutAct();
    // Unlinking at once leaves the nozzle where it came off while the vehicle moves on;
    // recoverInit follows when the animation ends.
    unlink();
}

void S_oiling_gun::nodeTakeEndedDetect(D_vehicle* c) {
    if (!c) return;
    auto park = std::dynamic_pointer_cast<S_park_garage>(c->holder());
    // A vehicle let go anywhere but in a parking place keeps the nozzle plugged in.
    if (!park || !park->isParked(*c)) return;
    stopCheck();
    recoverInit();
}

void S_oiling_gun::recoverInit() {
    common::ZimoTool& zt = common::ZimoTool::instance();
    stopCheck();
    _carIndex.reset();
    zt.saveNodeInfo(*this, "carIndex", nullptr);
    showOut(false);
    // The hose is hidden while the nozzle jumps home and shown again by the delayed step below.
    // That step runs on the main layer, so it holds the line weakly in case the nozzle goes first.
    if (_line) _line->setVisible(false);
    _isInitPos = true;
    if (common::WorldRoot* root = zt.rootNode()) changeParent(root, kRestZ);
    // _position belongs to the world root's space, hence the change of parent before it.
    setPosition(_position);
    updateNodeData();
    if (isLinked()) unlink();
    zt.stopSceneMove(*this);
    std::weak_ptr<engine::Node> weakLine = _line;
    if (common::BaseMainLayer* m = zt.mainLayer())
        zk::PlanHandle::start(*m, [weakLine] {
            if (auto l = weakLine.lock()) l->setVisible(true);
        }, 1.0 / 60);
}

// --- restore ---

void S_oiling_gun::initData() {
    Main* m = Main::current();
    if (_carIndex && m) {
        // The vehicles must already be in _roleStaticNode, or a saved link is dropped as if its
        // vehicle were gone.
        auto it = m->_roleStaticNode.find(*_carIndex);
        auto c = it == m->_roleStaticNode.end() ? nullptr : std::dynamic_pointer_cast<D_vehicle>(it->second.lock());
        if (c && c->oilFiller()) {
            link(*c);
            addToCar(*c);
            interpositionEffect();
            // No touch has lifted the nozzle on this path, so its plugged-in look is set here.
            showOut(true);
            _isInitPos = false;
        } else {
            // Ignored: the nozzle rests in its holder; the record is left as it was.
            _carIndex.reset();
        }
    }
    startPulse();
    // The limit is 600 + 130 = 730: a link restored at 700 holds, although dragging the vehicle at
    // that distance would pull it out.
    if (distanceToPump() > kRestorePullOut) {
        if (isLinked()) {
            doPullOutAct();
            unlink();
        } else {
            stopCheck();
            recoverInit();
        }
    }
}

}  // namespace korvel_garage
