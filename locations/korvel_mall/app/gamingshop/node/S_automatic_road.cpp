/*
 * Carries things along a curved belt by stepping them over a precomputed list of edge points.
 * staticJudgeNode and initData put things whose bottom centre lies in the band below the edge into
 * _beltNode; the scheduled beltMove then advances each rider, or hands it to propOutBelt near the
 * end. Riders keep their depth below the edge through an offset fixed on their first step.
 * Touching a thing takes it off the list, and a separate schedule runs the arrow lights.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_automatic_road.h"

#include <algorithm>
#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {

// The line the edge follows; every edge point lies within 1.5 units of it.
const engine::Vec2 kProfile[] = {{25, 131},  {53, 118},  {83, 108},  {123, 100}, {170, 98},  {240, 113}, {279, 128},
                                 {322, 141}, {382, 154}, {462, 164}, {542, 168}, {582, 163}, {642, 150}, {678, 137},
                                 {702, 131}, {728, 120}, {742, 118}, {758, 112}, {778, 108}, {832, 108}};
const engine::Vec2 kFirstPoints[] = {{25, 131}, {26, 130}, {27, 130}, {28, 129}, {30, 129}, {31, 128}};
const engine::Vec2 kLastPoints[] = {{787, 108}, {792, 108}, {797, 108}, {802, 108},
                                    {809, 108}, {817, 108}, {824, 108}, {832, 108}};
// Point 605 (the last before the given end points) stands at this x.
constexpr double kSpacedEndX = 782;

// Straight line between neighbouring profile points. At x 35, between (25, 131) and (53, 118), it
// gives 131 - 13 * 10 / 28 = 126.4, which makeEdge rounds to 126. Past the last point the last y
// holds.
double profileY(double x) {
    for (std::size_t i = 1; i < std::size(kProfile); ++i) {
        const engine::Vec2 a = kProfile[i - 1], b = kProfile[i];
        if (x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return kProfile[std::size(kProfile) - 1].y;
}

std::vector<engine::Vec2> makeEdge() {
    std::vector<engine::Vec2> pts(std::begin(kFirstPoints), std::end(kFirstPoints));
    const std::size_t spaced = S_automatic_road::kEdgePoints - std::size(kLastPoints);  // points 1 to 605
    // Steps of 1, 1, 1, 2 (four points per five units), with as many steps of 2 more as
    // it takes to reach x 782 at point 605.
    const double remaining = kSpacedEndX - pts.back().x;
    const std::size_t steps = spaced - pts.size();
    // A step is 1 or 2 long, so the twos make up what ones alone would lack: 605 - 6 = 599 steps
    // must cover 782 - 31 = 751 units, which takes 751 - 599 = 152 twos.
    const std::size_t twos = static_cast<std::size_t>(remaining) - steps;
    std::vector<int> gaps(steps, 1);
    // The steps after the given points continue their pattern (1, 1, 1, 2 from x 25).
    std::size_t placed = 0;
    // Picks k = 2, 6, 10 and so on up to 598, which makes 150 twos; x goes on from 31 to 32, 33,
    // 35.
    for (std::size_t k = 0; k < steps && placed < twos; ++k)
        if ((k + pts.size()) % 4 == 0) { gaps[k] = 2; ++placed; }
    // The 2 twos still lacking are taken from the end, at k = 597 and 596, so the sum comes out at
    // exactly 782.
    for (std::size_t k = steps; k-- > 0 && placed < twos;)
        if (gaps[k] == 1) { gaps[k] = 2; ++placed; }
    double x = pts.back().x;
    for (int g : gaps) {
        x += g;
        pts.push_back({x, std::round(profileY(x))});
    }
    pts.insert(pts.end(), std::begin(kLastPoints), std::end(kLastPoints));
    return pts;
}

constexpr const char* kArrow = "gamingshop/background/1/floor/arrow1.png";
constexpr const char* kArrowGlow = "gamingshop/background/1/floor/arrow2.png";
struct ArrowPlace {
    engine::Vec2 pos;
    double rotation;
};
const ArrowPlace kArrows[] = {{{35.6, 81}, 25},       {{82.5, 65.94}, 15},   {{131.33, 55.61}, 5},
                              {{394.18, 113.32}, -8}, {{442.53, 121.55}, -8}, {{490.95, 126.04}, 1},
                              {{690.21, 93}, 21},     {{729.8, 76}, 20},     {{768.88, 67.01}, 12}};
constexpr const char* kRideKey = "beltMove";
constexpr const char* kArrowKey = "arrowsAction";
// The arrow chaser ticks every half step: three lights 0.1 s apart, then a pause.
constexpr double kArrowTick = S_automatic_road::kArrowStep / 2;
constexpr int kTicksPerGroup = 5;
constexpr int kLitPerGroup = 3;

}  // namespace

const std::vector<engine::Vec2>& S_automatic_road::topPosList() {
    static const std::vector<engine::Vec2> edge = makeEdge();
    return edge;
}

// Finds the first edge point strictly right of x, so an x standing on a point gives the one after
// it: 25 gives index 1. An x left of 25 gives 0, and from 832 on there is none.
std::optional<std::size_t> S_automatic_road::edgeIndex(double x) {
    const auto& e = topPosList();
    auto it = std::upper_bound(e.begin(), e.end(), x, [](double v, const engine::Vec2& p) { return v < p.x; });
    if (it == e.end()) return std::nullopt;
    return static_cast<std::size_t>(it - e.begin());
}

bool S_automatic_road::inBand(const engine::Vec2& p) {
    auto i = edgeIndex(p.x);
    if (!i) return false;
    const double y = topPosList()[*i].y;
    return p.y > y - kBand && p.y < y;
}

void S_automatic_road::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_automatic_road";
    _canPlaceRole = true;
}

void S_automatic_road::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_automatic_road::loadOther() {
    if (!_hasBeltMove) {
        _hasBeltMove = true;
        std::weak_ptr<engine::Node> weak = weak_from_this();
        schedule(
            [weak](double) {
                if (auto self = std::dynamic_pointer_cast<S_automatic_road>(weak.lock())) self->beltMove();
            },
            kRideKey, kStep);
    }
    _arrowList.clear();
    for (const ArrowPlace& a : kArrows) {
        auto base = engine::Sprite::create(kArrow);
        base->setPosition(a.pos);
        base->setRotation(a.rotation);
        addChild(base, 1);
        auto glow = engine::Sprite::create(kArrowGlow);
        glow->setPosition(a.pos);
        glow->setRotation(a.rotation);
        glow->setOpacity(0);
        addChild(glow, 2);
        _arrowList.push_back(glow);
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule(
        [weak](double) {
            if (auto self = std::dynamic_pointer_cast<S_automatic_road>(weak.lock())) self->arrowTick();
        },
        kArrowKey, kArrowTick);
}

void S_automatic_road::onRender() {
    common::StaticNode::onRender();
    if (Main* main = Main::current()) main->_autoRoad = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// Of each five ticks, 0 to 2 light an arrow and 3 and 4 are the pause, so the nine arrows take
// three groups, 15 ticks. _arrowCounter counts from 1, and 9 % 9 + 1 wraps it back to 1.
void S_automatic_road::arrowTick() {
    const int inGroup = _arrowTick++ % kTicksPerGroup;
    if (inGroup >= kLitPerGroup || _arrowList.empty()) return;
    _arrowCounter = _arrowCounter % static_cast<int>(_arrowList.size()) + 1;
    const auto& glow = _arrowList[static_cast<std::size_t>(_arrowCounter - 1)];
    glow->stopAllActions();
    glow->runAction(engine::Sequence::create({engine::FadeTo::create(0.4 * kArrowStep, 255),
                                              engine::DelayTime::create(1.6 * kArrowStep),
                                              engine::FadeTo::create(2 * kArrowStep, 0)}));
}

engine::Vec2 S_automatic_road::bottomCentre(const common::DynamicNode& node) const {
    return referencePoint(node);
}

void S_automatic_road::initData() {
    for (const auto& child : getChildren()) {
        auto* thing = dynamic_cast<common::DynamicNode*>(child.get());
        if (!thing || thing->_categoryName.empty()) continue;
        if (inBand(bottomCentre(*thing))) join(*thing);
    }
}

bool S_automatic_road::isRiding(const common::DynamicNode& node) const {
    return std::any_of(_beltNode.begin(), _beltNode.end(),
                       [&](const Rider& r) { return r.node.lock().get() == &node; });
}

// Leaving first keeps a thing from being listed twice, which would move it twice per step. The new
// entry has no offset yet, so the next step measures it from where the thing now stands.
void S_automatic_road::join(common::DynamicNode& node) {
    leave(node);
    _beltNode.push_back({std::static_pointer_cast<common::DynamicNode>(node.shared_from_this()), std::nullopt});
}

void S_automatic_road::leave(const common::DynamicNode& node) {
    std::erase_if(_beltNode, [&](const Rider& r) { return r.node.lock().get() == &node; });
}

bool S_automatic_road::staticJudgeNode(common::DynamicNode& node, bool) {
    engine::Vec2 p = bottomCentre(node);
    if (p.x < kEndX && (node.isItem() || node.isRole())) {
        const double half = referenceWidth(node, true) / 2;
        // Keeps the thing's left half on the belt. The inner max keeps the upper bound from
        // falling below the lower one for a very wide thing, which std::clamp does not allow. The
        // band test must follow, as it uses the clamped x.
        p.x = std::clamp(p.x, half, std::max(half, kSize.width + 200));
        const bool rides = inBand(p);
        if (rides) playBeltSound();
        common::PlaceParams params;
        // A rider starts riding where it is put: the belt sets its place on every step and
        // saves it there, so a landing hop (a move by) on top of those steps would carry it
        // away from its saved place and out of the band.
        if (rides) params.high = 0;
        placeBottomAt(node, p, params);
        if (rides) join(node);
        node.updateNodeData();
        return true;
    }
    node.placeFloor();
    return true;
}

// Also undoes an arrival: the angle from before the shake is put back, so a thing does not keep a
// tilt from it. For a thing that is not riding, leave does nothing.
void S_automatic_road::nodeTouchBegan(common::DynamicNode& node) {
    auto key = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    if (auto it = _arrived.find(key); it != _arrived.end()) {
        node.setRotation(it->second._beltAngle);
        if (it->second._beltAction) node.stopAction(it->second._beltAction);
        _arrived.erase(it);
    }
    leave(node);
}

void S_automatic_road::roleTouchBegan(common::DynamicNode& role) { leave(role); }

engine::Rect S_automatic_road::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.width *= kBoxWidening;
    return box;
}

void S_automatic_road::beltMove() {
    // A snapshot: every rider is visited once, also when riders leave during the pass.
    std::vector<std::weak_ptr<common::DynamicNode>> pass;
    pass.reserve(_beltNode.size());
    for (const Rider& r : _beltNode) pass.push_back(r.node);
    for (const auto& weak : pass) {
        auto node = weak.lock();
        if (!node || node->isCleanedUp() || node->getParent() != this) {
            if (node) leave(*node);
            continue;
        }
        // Looked up afresh for each rider, because leave erases from _beltNode and so invalidates
        // iterators and references into it. For the same reason it must not be used after leave or
        // propOutBelt.
        auto it = std::find_if(_beltNode.begin(), _beltNode.end(), [&](const Rider& r) { return r.node.lock() == node; });
        if (it == _beltNode.end()) continue;
        const engine::Vec2 p = bottomCentre(*node);
        auto index = edgeIndex(p.x);
        if (!index || !inBand(p)) {
            leave(*node);
            continue;
        }
        // beltNodeToNextPos reads the edge at index + 1, so arrival has to be tested first, and
        // kArriveIndex must not exceed the number of edge points.
        if (*index + 1 >= kArriveIndex) propOutBelt(*node);
        else beltNodeToNextPos(*it, *index, p);
    }
}

void S_automatic_road::beltNodeToNextPos(Rider& rider, std::size_t index, const engine::Vec2& p) {
    auto node = rider.node.lock();
    if (!node) return;
    const auto& edge = topPosList();
    // Measured once per ride. The x part leads from the bottom centre to the node's position; the
    // y part also takes off the depth below the edge, so adding the sum to any edge point puts the
    // thing at the same depth there.
    if (!rider._beltOffsetY) {
        const engine::Vec2 o = node->getPosition() - p;
        rider._beltOffsetY = engine::Vec2{o.x, o.y - std::abs(edge[index].y - p.y)};
        const double worldY = convertToWorldSpace(node->getPosition()).y;
        // Edge height 108 is that of the belt's level end, so 108 plus the offset is the position
        // y the thing will have there. The order is set once and does not follow the belt's rise
        // and fall.
        node->setLocalZOrder(500 - (108 + rider._beltOffsetY->y) - node->getBottomY() + worldY);
    }
    node->updateNodeData();
    // edgeIndex already gives the point after the current one, so a rider advances two points per
    // step: from x 25 it goes to 27, 30, 32 and 35.
    const engine::Vec2 next = edge[index + 1] + *rider._beltOffsetY;
    node->setPosition(next);
    // Written by hand because updateNodeData ran before the move; the saved place would otherwise
    // lag one step behind.
    if (node->_myInfo) node->_myInfo->params["position"] = common::Params::fromPoint(next);
}

void S_automatic_road::propOutBelt(common::DynamicNode& node) {
    leave(node);
    const double worldY = convertToWorldSpace(node.getPosition()).y;
    const double z = 500 - node.getPositionY() - node.getBottomY() + worldY;
    node.setLocalZOrder(z);
    if (node._myInfo) node._myInfo->params["z"] = z;
    common::ZimoTool::instance().updateNodeData(node);
    zk::soundEffect().play(kArriveSound);
    // The hop of the drop would hand the thing back to the finger during the shake.
    if (node._placeNodeAction) {
        node.stopAction(node._placeNodeAction);
        node._placeNodeAction = nullptr;
    }
    node._ignoreTouch = true;
    // Must come before _beltAngle is recorded, so that nodeTouchBegan later puts a character back
    // upright and not at the angle it rode with.
    if (node.isRole()) node.setRotation(0);
    Arrived& a = _arrived[std::static_pointer_cast<common::DynamicNode>(node.shared_from_this())];
    a._beltAngle = node.getRotation();
    std::weak_ptr<common::DynamicNode> weak = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    a._beltAction = engine::Sequence::create({engine::RotateBy::create(kShakeTime, kShakeAngle),
                                              engine::RotateBy::create(kShakeTime, -kShakeAngle),
                                              engine::CallFunc::create([weak] {
                                                  if (auto n = weak.lock()) n->_ignoreTouch = false;
                                              })});
    node.runAction(a._beltAction);
    if (_beltNode.empty() && _beltSound) {
        zk::sound().stopSound(_beltSound);
        _beltSound = zk::kEmptySoundHandle;
    }
}

// The old sound is stopped before its handle is overwritten; otherwise a second drop would leave
// it playing with nothing to stop it by. propOutBelt ends the sound when the list is empty after
// an arrival.
void S_automatic_road::playBeltSound() {
    if (_beltSound) zk::sound().stopSound(_beltSound);
    _beltSound = zk::soundEffect().play(kBeltSound, true);
}

}  // namespace korvel_mall::gamingshop
