/*
 * Runs a garment steamer: it holds one garment and lets a finger pull a steaming nozzle about on a
 * hose. A touch starts steam, sound and a repeating hose redraw; moves only shift the nozzle, and
 * the release sends it home before the next touch counts. _isTouch spans the whole cycle and
 * _isBack its return part. For garments, canPlaceClothes tests the spot, placeNodeToHanger hangs
 * the garment and nodeTouchBegan frees the steamer again.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_hanging_machine.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/objects/generic/D_clothes.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/particles/ParticleSystem.h"

namespace korvel_diyroom {
namespace {

constexpr const char* kFolder = "diyroom/static/s_hanging_machine/";
std::string picture(const char* name) { return std::string(kFolder) + name; }

constexpr double kExtraHeight = 50;
constexpr double kRaise = 20;
constexpr double kHangDrop = 29;
constexpr double kHoseWidth = 4;
constexpr engine::Color4 kHoseColor{255, 255, 255, 255};

bool isGarment(const common::SceneObject& node) { return node._categoryName == "d_clothes"; }

// Runs fn on the steamer if it still exists.
template <class Fn>
engine::ActionPtr onSelf(const std::weak_ptr<engine::Node>& weak, Fn fn) {
    // The steps hold the steamer weakly, so an action left running after its removal does nothing.
    return engine::CallFunc::create([weak, fn] {
        if (auto s = std::dynamic_pointer_cast<S_hanging_machine>(weak.lock())) fn(*s);
    });
}

// A cast from an empty pointer gives null, so this and stopEmitting also accept a particle that
// was never created.
void restart(const std::shared_ptr<engine::Node>& node) {
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(node.get())) p->resetSystem();
}

void stopEmitting(const std::shared_ptr<engine::Node>& node) {
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(node.get())) p->stopSystem();
}

}  // namespace

void S_hanging_machine::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_hanging_machine";
    _imgName = picture("master.png");
    _ignoreTouch = false;
}

void S_hanging_machine::loadOther() {
    const engine::Size s = getContentSize();
    // Raises the node's box above the picture by kExtraHeight, without scaling the picture's
    // parts, which are placed by fixed points.
    setContentSize({s.width, s.height + kExtraHeight});
    _part = common::Tool::addPicture(*this, picture("part.png"), {81.5, 89.2}, 0);
    _part->setAnchorPoint({0.5, 0.92});
    _nozzle = common::Tool::addPicture(*this, picture("head.png"), {52.0, 265.7}, 100);
    _nozzle->setAnchorPoint({0.5, 0});
    // The nozzle's rest place, to which goBack and leaving the room return it.
    _initP = _nozzle->getPosition();
    _drawNode = engine::DrawNode::create();
    addChild(_drawNode, 5);
    _drawNode->drawCubicBezier(_nozzle->getPosition(), {16.1, 113.5}, {63.7, 96.7}, _part->getPosition(), 10, kHoseColor,
                               kHoseWidth);
}

void S_hanging_machine::onEnterTransitionFinish() {
    common::BaseFurniture::onEnterTransitionFinish();
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && isGarment(*item)) {
            // A garment keeps its own size in its record; hung here it shows at the
            // hanging size, as when it was hung.
            item->setScale(kHungSize / (_size != 0 ? _size : 1));
            setClothesNode(*item);
            break;
        }
}

void S_hanging_machine::onExitTransitionStart() {
    common::BaseFurniture::onExitTransitionStart();
    // Steam held when the room is left stops with the room: its sound would loop on.
    if (_isTouch || _isBack) {
        stopWork();
        stopHoseUpdate();
        _nozzle->stopAllActions();
        _nozzle->setPosition(_initP);
        _isTouch = _isBack = false;
    }
}

// --- garments ---

std::optional<bool> S_hanging_machine::forwardLogic(common::DynamicNode& node, bool) {
    // A garment dropped on the steamer without being hung is folded, and the drop is still
    // refused. canPlaceClothes in turn rejects folded garments.
    if (node.isItem() && isGarment(node)) node.setNodeStatus(common::D_clothes::kFolded);
    return false;
}

bool S_hanging_machine::canPlaceClothes(common::DynamicNode& node) {
    if (node._status == common::D_clothes::kFolded || !node.getParent()) return false;
    // Both points are compared in world space, as the garment may still have another parent.
    const engine::Vec2 t = convertToWorldSpace(_point);
    const engine::Vec2 at = node.getParent()->convertToWorldSpace(node.getPosition());
    if (at.distance(t) > kHangReach) return false;
    // A remembered garment blocks the place only while it is still a child of the steamer, so
    // _clothNode need not be cleared when it is taken away. The same garment may be hung again.
    auto hung = _clothNode.lock();
    return !(hung && hung.get() != &node && hung->getParent() == this);
}

void S_hanging_machine::placeNodeToHanger(common::DynamicNode& node) {
    // Keeps the garment alive while placeNode moves it to a new parent.
    auto keep = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    // Measured at the size it hangs at, so that its top lies where setClothesNode puts it.
    node.setScale(kHungSize / (_size != 0 ? _size : 1));
    setClothesNode(node);
    zk::soundEffect().play(kHangSound);
    common::PlaceParams params;
    params.pos = node.getPosition();
    params.size = kHungSize;
    params.z = 1;
    params.noSnd = true;
    node.placeNode(this, params);
}

void S_hanging_machine::setClothesNode(common::DynamicNode& node) {
    if (node.isCleanedUp()) return;
    // Puts the middle of the garment's top edge kHangDrop above the hang point, whatever anchor
    // the garment uses.
    node.setPosition(_point + engine::Vec2{0, kHangDrop} + common::Tool::getChangeAnchorOffset(node, {0.5, 1}));
    _clothNode = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    // Detection goes off for both garment and steamer while one hangs here; nodeTouchBegan turns
    // both on again when it is lifted.
    node._ignoreDetect = true;
    _ignoreDetect = true;
}

void S_hanging_machine::nodeTouchBegan(common::DynamicNode& node) {
    node._ignoreDetect = false;
    if (isGarment(node)) _ignoreDetect = false;
}

// --- the nozzle ---

bool S_hanging_machine::furnitureOnTouchBegan(double x, double y, const engine::TouchEvent&) {
    // Touches during the nozzle's way back are used up, or a new pull would fight the running
    // return.
    if (_isTouch || _isBack) return true;
    _isTouch = true;
    // Held kRaise above the finger, so that the finger does not cover the nozzle.
    moveNozzle({x, y + kRaise});
    startWork();
    startHoseUpdate();
    const double r = _size / holderSize();
    runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1, r * 1.05, r * 0.95), engine::ScaleTo::create(0.05, r, r)}));
    return true;
}

void S_hanging_machine::furnitureOnTouchMoved(double x, double y, const engine::TouchEvent&) {
    if (_isTouch && !_isBack) moveNozzle({x, y + kRaise});
}

void S_hanging_machine::furnitureOnTouchEnded(double, double, const engine::TouchEvent&) {
    if (!_isTouch || _isBack) return;
    _isBack = true;
    goBack();
}

// Keeps the nozzle level with or above the hose's lower end and within _limitDis of it. With a
// limit of 100, a finger 150 right and 30 below is about 153 away: y is lifted level, the angle
// becomes 0, and the nozzle stops 100 to the right.
void S_hanging_machine::moveNozzle(const engine::Vec2& screenPoint) {
    engine::Vec2 q = convertToNodeSpace(screenPoint);
    const engine::Vec2 b = _part->getPosition();
    const double d = q.distance(b);
    if (q.y < b.y) q.y = b.y;
    if (d > _limitDis) {
        const double a = std::atan2(q.y - b.y, q.x - b.x);
        q = b + engine::Vec2{_limitDis * std::cos(a), _limitDis * std::sin(a)};
    }
    _nozzle->setPosition(q);
}

void S_hanging_machine::goBack() {
    stopWork();
    std::weak_ptr<engine::Node> self = weak_from_this();
    // Flies to 3 above rest, hops to 10 above and settles, 0.4 seconds in all. Redrawing runs
    // until the last step so the hose follows, and the flags fall only then.
    _nozzle->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.2, _initP + engine::Vec2{0, 3}),
         onSelf(self, [](S_hanging_machine& s) { common::ActionFn::slowAction2(s, 0.1, 0.3); }),
         engine::MoveBy::create(0.1, {0, 7}), engine::MoveTo::create(0.1, _initP),
         onSelf(self, [](S_hanging_machine& s) {
             s.stopHoseUpdate();
             s._isBack = false;
             s._isTouch = false;
         })}));
}

void S_hanging_machine::startHoseUpdate() {
    // The tag keeps a second redraw loop from starting beside a running one.
    if (getActionByTag(kUpdateTag)) return;
    std::weak_ptr<engine::Node> self = weak_from_this();
    auto act = engine::Repeat::forever(engine::Sequence::create(
        {engine::DelayTime::create(kRedrawInterval), onSelf(self, [](S_hanging_machine& s) { s.redrawHose(); })}));
    act->setTag(kUpdateTag);
    runAction(act);
}

void S_hanging_machine::stopHoseUpdate() { stopActionByTag(kUpdateTag); }

void S_hanging_machine::redrawHose() {
    const engine::Vec2 s = _nozzle->getPosition();
    const engine::Vec2 e = _part->getPosition();
    // Without clearing, each redraw would add another curve to the old ones.
    _drawNode->clear();
    // The bends are worked out from both ends. With the nozzle at (52, 265.7) and the lower end at
    // (81.5, 89.2), they lie near (27.3, 166.8) and (74.2, 142).
    _drawNode->drawCubicBezier(s, {s.x - 24.7, (s.y + e.y) * 0.47}, {s.x + 22.2, (s.y + e.y) * 0.4}, e, 15, kHoseColor,
                               kHoseWidth);
}

// --- steam ---

void S_hanging_machine::startWork() {
    // The two particle systems are made at the first steaming and restarted later. As children of
    // the nozzle they move with it, and z -1 draws them behind it.
    if (_particle) {
        restart(_particle);
        restart(_particle2);
    } else {
        const engine::Vec2 at{_nozzle->getContentSize().width / 2, 35};
        _particle = common::Tool::createParticle("guatangjilz", _nozzle.get(), false);
        _particle2 = common::Tool::createParticle("guatangjilz1", _nozzle.get(), false);
        for (const auto& p : {_particle, _particle2})
            if (p) {
                p->setPosition(at);
                p->setLocalZOrder(-1);
            }
    }
    zk::SoundService& sound = zk::sound();
    // A tail from the last steaming may still be playing, and its handle is about to be
    // overwritten.
    if (sound.isPlaying(_workSnd)) sound.stopSound(_workSnd);
    _workSnd = zk::soundEffect().play(kSteamSound);
    stopActionByTag(kWorkTag);
    const zk::SoundHandle handle = _workSnd;
    // On reaching kLoopEnd the sound jumps back to kLoopStart, so it lasts as long as the touch.
    // The callback holds the sound's handle, not the steamer.
    auto act = engine::Sequence::create({engine::DelayTime::create(0.1), engine::CallFunc::create([handle] {
                                             zk::sound().setTimeCallback(handle, kLoopEnd, [handle] {
                                                 zk::sound().setCurrentTime(handle, kLoopStart);
                                             });
                                         })});
    act->setTag(kWorkTag);
    runAction(act);
}

void S_hanging_machine::stopWork() {
    stopEmitting(_particle);
    stopEmitting(_particle2);
    // Needed for a touch shorter than 0.1 seconds: the waiting action would otherwise set the loop
    // after the steam had ended.
    stopActionByTag(kWorkTag);
    if (_workSnd == zk::kEmptySoundHandle) return;
    zk::SoundService& sound = zk::sound();
    // Jumps to the part after the loop; with the callback cleared, nothing turns it back and the
    // sound plays out.
    if (sound.isPlaying(_workSnd)) sound.setCurrentTime(_workSnd, kLoopEnd);
    sound.clearTimeCallback(_workSnd);
}

void S_hanging_machine::closeRenovation() {
    common::BaseFurniture::closeRenovation();
    // Follows the base call so that the steamer can still be used after decorating.
    _ignoreTouch = false;
}

}  // namespace korvel_diyroom
