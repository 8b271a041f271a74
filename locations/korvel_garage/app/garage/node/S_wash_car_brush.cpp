/*
 * Builds a three-segment arm with a draggable sponge and turns a held touch into scrubbing. A
 * touch on the brush starts three cycles: the sponge frames with their sound, a scrub tick and an
 * arm update. Moves only set the brush position, and the cycles read it from there. Release stops
 * all three and saves where the brush lies. Each start is guarded by its own handle or flag, which
 * the matching stop clears.
 */
#include "locations/korvel_garage/app/garage/node/S_wash_car_brush.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/node/D_bubbleEmptyNode.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "zk/actions/A.h"
#include "zk/geometry/UPoint.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

// Multiplying by this turns degrees into radians, dividing turns radians into degrees.
constexpr double kDeg = std::numbers::pi / 180;

// The angle of the vector from p to q, counter-clockwise degrees.
double dir(engine::Vec2 p, engine::Vec2 q) { return zk::UPoint::quadAngle(q, p); }

}  // namespace

void S_wash_car_brush::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_wash_car_brush";
    _imgName.clear();
    _anchor = engine::Vec2{0, 0};
    _ignoreDetect = true;
    // _brushPos keeps its default unless the saved point is present and finite; a NaN would pass
    // on into the brush position and the arm's angles.
    if (auto p = common::Params::point(params, "brushPos"); p && std::isfinite(p->x) && std::isfinite(p->y))
        _brushPos = *p;
}

void S_wash_car_brush::loadOther() {
    setContentSize(kSize);
    _base = engine::Sprite::create("garage/static/wash_car_brush/base.png");
    _base->setPosition({698.55, 25.41});
    addChild(_base, 12);
    const engine::Vec2 at[3] = {{697.53, 40}, {698.25, 134.12}, {698.3, 487.35}};
    const engine::Vec2 anchors[3] = {{0.52, 0.01}, {0.5, 0.06}, {0.5, 0.99}};
    const double zs[3] = {11, 18, 17};
    for (int i = 0; i < 3; ++i) {
        _arm[i] = engine::Sprite::create("garage/static/wash_car_brush/" + std::to_string(i + 1) + ".png");
        _arm[i]->setAnchorPoint(anchors[i]);
        _arm[i]->setPosition(at[i]);
        addChild(_arm[i], zs[i]);
    }
    _brush = engine::Sprite::create("garage/static/wash_car_brush/brush.png");
    _brush->setPosition(_brushPos);
    addChild(_brush, -20);
    const double bw = _brush->getContentSize().width;
    _sponge = engine::Sprite::create("garage/static/wash_car_brush/sponge/1.png");
    _sponge->setPosition({bw / 2, bw / 2});
    _brush->addChild(_sponge, -50);
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) {
        // The foam hangs on the world root, not on the brush, so it does not follow by itself:
        // moveParticle has to place it again on each scrub tick.
        _particle = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle("car_paoflow", root, false));
        if (_particle) {
            _particle->setLocalZOrder(300);
            _particle->stopSystem();
        }
        moveParticle();
    }
    // The arm is laid out around the brush when the piece first runs its actions.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"fn", [weak] {
                          if (auto s = std::dynamic_pointer_cast<S_wash_car_brush>(weak.lock())) s->openArmScheduler();
                      }}});
    // Gives the segments a first pose at once, before the queued action has run.
    checkArm();
}

// The arm updates queued by loadOther need no touch to run; this ends them and settles the
// segments.
void S_wash_car_brush::initData() {
    if (_armSch) closeArmScheduler();
}

void S_wash_car_brush::moveParticle() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!_particle || !root || !_sponge) return;
    _particle->setPosition(root->convertToNodeSpace(_sponge->convertToWorldSpaceAR({0, 0})));
}

// Only the brush reacts, not the arm or the base. Its transparent pixels are refused, but with no
// real picture to test the box alone decides.
bool S_wash_car_brush::canBeTouch(const engine::Vec2& p) {
    if (!_brush || !_brush->hitTest(p)) return false;
    return !_brush->hasPicture() || _brush->isPlaceholder() || _brush->isOpaqueAt(p);
}

bool S_wash_car_brush::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (common::ZimoTool::instance().fingerNum() > 1) return false;
    // The first tick measures its stroke from here, not from where the last tick of an earlier
    // hold left off.
    _brushPos = _brush->getPosition();
    brushAct();
    openBrushSc();
    openArmScheduler();
    return true;
}

// Caps the point at y 416, lifts low points to a floor that rises away from x 700, then narrows
// the x range as y grows. The lift around x 700 comes last, so the slanted sides are worked out
// from the unlifted height. A touch at {700, 100} gets y 135, x limits 70 to 1320 and a lift of
// 96, giving {700, 231}. A touch at {100, 500} gets y 416 and a left limit of about 241, giving
// {241, 416}.
engine::Vec2 S_wash_car_brush::dragRegion(engine::Vec2 p) {
    const double off = std::fabs(p.x - 700);
    const double lift = off < 120 ? (120 - off) * 0.8 : 0;
    p.y = std::min(p.y, 416.0);
    p.x = std::min(p.x, 1320.0);
    const double k = 50 * std::fabs(700 - p.x) / 700;
    if (p.y < 150 + k) p.y = 135 + k;
    const double t = std::tan((p.y - 135) * 45 / 565 * kDeg);
    const double minX = 70 + t * p.y;
    const double maxX = 1320 - t * p.y;
    if (p.y < 320) p.y += lift;
    p.x = std::clamp(p.x, minX, maxX);
    return p;
}

void S_wash_car_brush::onTouchMoved2(double x, double y, const engine::TouchEvent&) {
    _brush->setPosition(dragRegion(convertToNodeSpace({x, y})));
}

void S_wash_car_brush::onTouchEnded2(double, double, const engine::TouchEvent&) {
    stopBrushAct();
    stopSc();
    closeArmScheduler();
    // Read from the brush itself, because _brushPos lags behind by up to one tick.
    const engine::Vec2 b = _brush->getPosition();
    common::ZimoTool::instance().saveNodeInfo(*this, "brushPos", nlohmann::json::array({b.x, b.y}));
}

void S_wash_car_brush::brushAct() {
    // A second start would overwrite _workSound, and the first sound could then no longer be
    // stopped.
    if (_brushAction) return;
    _workSound = zk::soundEffect().play(kSound);
    zk::Step::List frames;
    for (int n = 1; n <= 4; ++n) {
        frames.push_back({"display", "garage/static/wash_car_brush/sponge/" + std::to_string(n) + ".png"});
        frames.push_back({"delay", 0.1});
    }
    _brushAction = zk::A::cycle(frames).at(_sponge);
}

void S_wash_car_brush::stopBrushAct() {
    if (!_brushAction) return;
    zk::Analytics::instance().event("garage_scrub_ended");
    const int sound = _workSound;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // A new hold can begin during the 0.2 s fade. The callback therefore stops the captured sound
    // only, and clears _workSound only if it still names that sound.
    zk::sound().voiceFadeOut(sound, 0.2, [weak, sound] {
        zk::sound().stopSound(sound);
        auto s = std::dynamic_pointer_cast<S_wash_car_brush>(weak.lock());
        if (s && s->_workSound == sound && !s->_brushAction) s->_workSound = 0;
    });
    _sponge->stopAction(_brushAction);
    _brushAction = nullptr;
}

void S_wash_car_brush::openBrushSc() {
    if (_haveSc) return;
    _haveSc = true;
    if (!_hasParticle && _particle) {
        _particle->resetSystem();
        _hasParticle = true;
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The delay comes first, so a touch shorter than 0.28 s scrubs nothing.
    _scAtion = zk::A::cycle({{"delay", kTick}, {"fn", [weak] {
                                                   auto s = std::dynamic_pointer_cast<S_wash_car_brush>(weak.lock());
                                                   if (!s) return;
                                                   s->brush();
                                                   s->moveParticle();
                                               }}})
                   .at(this);
}

void S_wash_car_brush::stopSc() {
    if (_hasParticle && _particle && _particle->getParent()) _particle->stopSystem();
    _hasParticle = false;
    if (_scAtion) stopAction(_scAtion);
    _scAtion = nullptr;
    _haveSc = false;
}

// Scrubs the first listed vehicle with an opaque spot under the sponge's centre, and no other. The
// stroke is the brush's movement since the last tick; at 10 or less the bubbles stay as they are.
// The list is refreshed only when no vehicle was hit, so a vehicle missing from it can be scrubbed
// from the next tick on.
void S_wash_car_brush::brush() {
    const engine::Vec2 p = _sponge->convertToWorldSpaceAR({0, 0});
    for (const auto& w : _areaCarTbl.cars()) {
        auto car = w.lock();
        if (!car || !car->isRunning() || !car->isTouchNotAlpha(p.x, p.y)) continue;
        const engine::Vec2 move = _brush->getPosition() - _brushPos;
        for (D_bubbleEmptyNode* b : car->bubbleList()) {
            const engine::Vec2 bp = b->convertToWorldSpaceAR({0, 0});
            if (!(std::hypot(bp.x - p.x, bp.y - p.y) < kReach)) continue;
            if (std::hypot(move.x, move.y) > kMinMove) b->brushBubble(move);
        }
        _brushPos = _brush->getPosition();
        return;
    }
    _brushPos = _brush->getPosition();
    _areaCarTbl.update(p.x);
}

// Poses the segments between the joint j on the first one and the brush b. The joint is read with
// the first segment's present rotation, which this same pass then changes, so one call leaves the
// second segment slightly behind.
void S_wash_car_brush::checkArm() {
    const engine::Vec2 j = convertToNodeSpace(_arm[0]->convertToWorldSpace({_arm[0]->getContentSize().width / 2, kJointY}));
    _arm[1]->setPosition(j);
    const engine::Vec2 b = _brush->getPosition();
    _arm[2]->setPosition(b);
    const engine::Vec2 m = (j + b) * 0.5;
    const double d = std::hypot(m.x - j.x, m.y - j.y);
    const double len = _arm[1]->getContentSize().height;
    if (len <= 0) return;
    // Half the distance from joint to brush over the segment's length gives the bend; the cap at 1
    // keeps asin in its domain when the brush is out of reach. With d half of len, theta is 30,
    // and the two outer segments use 18 and 40 degrees.
    const double theta = std::asin(std::min(d / len, 1.0)) / kDeg;
    if (std::isnan(theta)) return;
    _arm[0]->setRotation(theta - dir(_arm[0]->getPosition(), m));
    _arm[1]->setRotation(-(theta - (90 - theta) / 5) - dir(j, m) - 180);
    _arm[2]->setRotation((theta + (90 - theta) / 6) - dir(b, m) - 180);
}

void S_wash_car_brush::openArmScheduler() {
    if (_armSch) return;
    checkArm();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _armSch = zk::A::cycle({{"delay", 1.0 / 60}, {"fn", [weak] {
                                                      if (auto s = std::dynamic_pointer_cast<S_wash_car_brush>(weak.lock()))
                                                          s->checkArm();
                                                  }}})
                  .at(this);
}

void S_wash_car_brush::closeArmScheduler() {
    if (!_armSch) return;
    stopAction(_armSch);
    _armSch = nullptr;
    // Each pass starts from the rotation the one before it set, so a few in a row bring the joint
    // and the segments together before updates cease.
    for (int i = 0; i < 4; ++i) checkArm();
}

}  // namespace korvel_garage
