/*
 * Runs a basketball machine whose balls are picked up, flicked at a hoop and come to rest again. A
 * touch picks a ball, the moves sample the finger, and the release hands the ball to
 * isNeedThrowBall, which sends it to a computed target; throw2Rim then chooses the hit or the miss
 * chain by the ball's position. These steps share two flags on the ball: _canTouch lets it be
 * picked up, and _isStatic marks it as resting, so that it can be pushed aside. Balls can also be
 * thrown outside a game, but score only while one runs.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_basketball_machine.h"

#include <algorithm>
#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/geometry/PT.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {

// The y of a spot also sets the ball's rotation and depth in loadBalls, so moving a spot changes
// all three.
const std::array<engine::Vec2, 5> S_basketball_machine::kRestPositions = {
    engine::Vec2{64.48, 126.84}, {228.35, 126.25}, {150.12, 125.28}, {183.7, 162.34}, {106.06, 167.68}};
const std::array<engine::Vec2, 4> S_basketball_machine::kFreeSpots = {
    engine::Vec2{70, 125}, {125, 125}, {180, 125}, {225, 125}};
// Landing ranges in x for hits, one per lane from left to right; nextLane counts the lanes from 1.
const std::array<std::array<int, 2>, 4> S_basketball_machine::kLaneRanges = {
    std::array<int, 2>{68, 104}, {110, 143}, {149, 182}, {188, 225}};
// The tip points down at y 240 and the opening widens up to y 430, so a high ball may be further
// off centre and still hit.
const std::array<engine::Vec2, 3> S_basketball_machine::kHitTriangle = {
    engine::Vec2{151.8, 240}, {218.3, 430}, {80.47, 430}};

namespace {
const engine::Vec2 kSlotPos{65.6, 44.54};
const std::array<engine::Vec2, 4> kLeftLamps = {engine::Vec2{19, 130}, {21, 207}, {24, 270}, {31, 313}};
const std::array<engine::Vec2, 4> kRightLamps = {engine::Vec2{282.5, 130}, {280, 207}, {277, 270}, {270, 313}};
// Depths are read against the net at 450: a ball in flight at 460 passes in front of it, one
// dropping in at 400 or 50 is behind it. Resting balls get 600 less their y, so lower ones cover
// higher ones.
constexpr double kBallZ = 600;
constexpr double kFlightZ = 460;
constexpr double kHitZ = 400;
constexpr double kBehindNetZ = 50;
constexpr double kNetZ = 450;
constexpr double kStencilOpen = 8;
constexpr double kStencilShut = 0.1;

std::shared_ptr<engine::Sprite> picture(engine::Node& parent, const std::string& name, const engine::Vec2& at,
                                        double z) {
    return common::Tool::addPicture(parent, std::string(S_basketball_machine::kFolder) + name, at, z);
}

}  // namespace

void S_basketball_machine::ctor(const nlohmann::json& params) {
    S_baseScore_machine::ctor(params);
    _categoryName = "s_basketball_machine";
    _imgName = std::string(kFolder) + "base.png";
    _slotPos = kSlotPos;
    _slotType = 2;
}

void S_basketball_machine::loadDisplay() {
    S_baseScore_machine::loadDisplay();
    setContentSize(kSize);
}

void S_basketball_machine::onRender() {
    S_baseScore_machine::onRender();
    // startGame and feedback go back to this scale, so a bounce cut short leaves no lasting change
    // of size.
    _restScale = getScaleX();
    if (Main* main = Main::current())
        main->_ohterGuideNode[2] = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_basketball_machine::loadOther() {
    _scoreBase = picture(*this, "score_base.png", {212.98, 378.43}, 50);
    _scoreBase->setOpacity(0);
    picture(*this, "bar.png", {149.22, 101.2}, 500);
    _rimNet = picture(*this, "net.png", {kNetX, kNetY}, kNetZ);
    // The high anchor holds the net near its upper end, so the stretch in feedback lengthens it
    // mostly downwards.
    _rimNet->setAnchorPoint({0.5, 0.77});
    for (int side = 0; side < 2; ++side) {
        const auto& places = side == 0 ? kLeftLamps : kRightLamps;
        for (int j = 1; j <= 4; ++j) {
            auto lamp = picture(*this, "light2.png", places[j - 1], 50);
            // Lamps shrink towards the top: 1, 0.94, 0.88 and 0.82 for j from 1 to 4. The glow is
            // a child of its lamp and shrinks along with it.
            lamp->setScale(1.06 - 0.06 * j);
            auto glow = picture(*lamp, "light1.png", {lamp->getContentSize().width / 2, lamp->getContentSize().height / 2}, 0);
            glow->setScale(1.1);
            glow->setOpacity(0);
            _light[side].push_back(lamp);
            _lightGlow[side].push_back(glow);
        }
    }
    _progressBase = picture(*this, "progress2.png", {95.7, 380.05}, 0);
    _progressBase->setOpacity(0);
    loadProgress(std::string(kFolder) + "progress.png", {95.7, 380.05});
    picture(*this, "shadow.png", {154.99, 223}, -1);

    // The ball picture is the mask for the light pictures below. Anchored at its bottom edge, it
    // opens upwards from scale 0.1 to 8 in startGame, and gameOver shuts it again.
    _stencil = engine::Sprite::create(std::string(kFolder) + "basketball.png");
    _stencil->setAnchorPoint({0.5, 0});
    _stencil->setPosition({160, -20});
    _stencil->setScale(kStencilShut);
    _clip = engine::ClippingNode::create(_stencil);
    _clip->setAlphaThreshold(0);
    _clip->setInverted(false);
    addChild(_clip, 2);
    picture(*_clip, "light/1.png", {151, 396}, 0);
    picture(*_clip, "light/2.png", {275.67, 206}, 0);
    picture(*_clip, "light/2.png", {23.24, 206}, 0)->setFlippedX(true);

    // Creates the two digits, so it must come before their depth is set.
    loadScore({228, 379}, {195, 379}, {54, 251, 250});
    _digitSorce->setLocalZOrder(50);
    _decadeSorce->setLocalZOrder(50);
    loadBalls(false);
}

void S_basketball_machine::loadBalls(bool animated) {
    for (const auto& old : _ball) {
        if (!alive(old)) continue;
        // This also cancels the callbacks of a throw still in the air, so an old ball can't score
        // in the new game.
        old->stopAllActions();
        zk::A::at(old, {{"union", {"scaleTo", 0.2, 0}, {"fadeOut", 0.2}}, {"remove"}});
        // A ball on its way out can no longer be picked up or pushed.
        old->_canTouch = false;
        old->_isStatic = false;
    }
    _ball.clear();
    // Lets go of a ball still held by the finger; its release would otherwise throw a ball that is
    // fading out.
    _clickBall.reset();
    for (const engine::Vec2& rest : kRestPositions) {
        auto ball = std::make_shared<Ball>();
        ball->setPicture(std::string(kFolder) + "basketball.png");
        ball->setRotation(rest.y);
        addChild(ball, kBallZ - rest.y);
        _ball.push_back(ball);
        if (!animated) {
            ball->setPosition(rest);
            continue;
        }
        // A new ball drops 40 units while it grows from 0.86 to full size, then gives one small
        // hop after landing.
        ball->setPosition({rest.x, rest.y + 40});
        ball->setScale(0.86);
        std::weak_ptr<Ball> weak = ball;
        zk::A::at(ball, {{"union", {"easing", "sineOut", {"moveTo", 0.4, rest}}, {"scaleTo", 0.4, 1}},
                         {"fn", [weak] {
                              if (auto b = weak.lock()) common::ActionFn::slowAction(*b, 0.1, -0.25);
                          }},
                         {"delay", 0.2},
                         {"jumpBy", 0.1, engine::Vec2{0, 0}, 2, 1}});
    }
}

// Limits for held balls and throw targets, in the machine's units. The top sinks by 100 times what
// the scale lacks to 1: a scale of 0.9 gives 379 instead of 389, and a height of 258.
engine::Rect S_basketball_machine::ballArea() {
    const double top = 389 - (1 - zk::Globals::instance().KORVEL_BG_SCALE2) * 100;
    return {65.77, 121, 234.11 - 65.77, top - 121};
}

// --- the game frame ---

void S_basketball_machine::startGame() {
    stopAllActions();
    setScale(_restScale);
    _stencil->stopAllActions();
    zk::A::at(_stencil, {{"easing", "sineIn", {"scaleTo", 1.2, kStencilOpen}}});
    _isPlaying = Play::Playing;
    lightEffectCycle();
    loadBalls(true);
    sorceInit();
    zk::soundEffect().play(kStartSound);
    startTimer(kGameTime);
}

void S_basketball_machine::gameOver() {
    // Turning Free first makes addSorce ignore balls still in the air and drops count steps still
    // waiting. scoreReset then keeps the machine busy through _isSettlement.
    _isPlaying = Play::Free;
    zk::soundEffect().play(kOverSound);
    gameOverGeneralEvent();
    _stencil->stopAllActions();
    zk::A::at(_stencil, {{"easing", "sineOut", {"scaleTo", 1.0, kStencilShut}}});
    scoreReset();
    for (const auto& column : _lightGlow)
        for (const auto& glow : column) {
            // The cycle started by lightEffectCycle runs on until it is stopped here.
            glow->stopAllActions();
            glow->setOpacity(0);
        }
}

void S_basketball_machine::scoreReset() {
    _isSettlement = true;
    _progressBase->setOpacity(255);
    scoreFadeOut();
    blinkThrice(*_scoreBase);
    blinkThrice(*_progressBase);
}

void S_basketball_machine::addSorce(int value, double time) {
    if (_isPlaying == Play::Playing) textAddSorce(value, time);
}

// --- touches ---

bool S_basketball_machine::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    // A second finger would overwrite the samples and the held ball of the first.
    if (common::ZimoTool::instance().fingerNum() > 1) return false;
    _endPoint.reset();
    _sampled = false;
    recordStartPoint({x, y}, true);
    _canDrag = false;
    _clickBall.reset();
    for (const auto& ball : _ball) {
        if (!alive(ball) || !ball->_canTouch || !ball->isOpaqueAt({x, y})) continue;
        // Stopping a ball that still bounces also stops the callback that would mark it as
        // resting, so _isStatic is cleared here and set again after the next landing.
        ball->stopAllActions();
        ball->setLocalZOrder(kBallZ);
        ball->setScale(1);
        ball->_isStatic = false;
        zk::soundEffect().play(kPickSound);
        _clickBall = ball;
        break;
    }
    if (Main* main = Main::current()) main->touchSuperRootNodeBegin(x, y, touches, this);
    // The touch is claimed even when no ball was hit, because onTouchEnded2 turns a plain tap into
    // clickSlotCoin.
    return true;
}

void S_basketball_machine::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (alive(_clickBall)) {
        engine::Vec2 p = convertToNodeSpace({x, y});
        common::Tool::limitRect(p, ballArea());
        // The raise is added after the limiting, so a held ball can be up to kHeldRaise above the
        // top of the area.
        _clickBall->setPosition({p.x, p.y + kHeldRaise});
        recordStartPoint({x, y});
        return;
    }
    if (_clickBall || _isPlaying != Play::Free) return;
    // Once the distance is passed, the touch stays a drag until it ends, so moving back doesn't
    // turn it into a tap.
    if (!_canDrag && _startPoint && zk::PT::distance(*_startPoint, {x, y}) >= kScrollDistance) _canDrag = true;
    if (_canDrag)
        if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
}

void S_basketball_machine::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    // A quick flick can end before any sample was taken; then the release point serves as the end.
    // Otherwise the last sample stays.
    if (!_sampled) _endPoint = engine::Vec2{x, y};
    BallPtr ball = std::move(_clickBall);
    _clickBall.reset();
    if (!_canDrag && !ball) clickSlotCoin();
    if (alive(ball)) isNeedThrowBall(ball);
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
}

// Keeps the last two samples, spaced by the cooldown, so that their distance reflects the finger's
// speed at the end and not the whole drag. After a touch at A and samples B and C, the throw runs
// from B to C; after B alone, from A to B.
void S_basketball_machine::recordStartPoint(const engine::Vec2& p, bool force) {
    if (force) {
        _startPoint = p;
    } else {
        if (_recordCold) return;
        if (!_endPoint) {
            _endPoint = p;
        } else {
            _startPoint = _endPoint;
            _endPoint = p;
        }
        _sampled = true;
    }
    _recordCold = true;
    // A cooldown left from an earlier touch would otherwise end the new one too soon.
    _coolPlan.cancel();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _coolPlan = plan(
        [weak] {
            if (auto self = std::dynamic_pointer_cast<S_basketball_machine>(weak.lock())) self->_recordCold = false;
        },
        kSampleCooldown);
}

// --- the throw ---

engine::Vec2 S_basketball_machine::throwTarget(const engine::Vec2& start, const engine::Vec2& end) {
    const engine::Vec2 d = end - start;
    // Extends the flick beyond its end, 1.3 times sideways and twice in height: a flick from (100,
    // 200) to (110, 230) first aims at (123, 290).
    engine::Vec2 target{end.x + 1.3 * d.x, end.y + 2 * d.y};
    const double h = target.y - kRimPosY;
    // A target above the rim but not above kTargetLine, and one at least 160 above the rim, both
    // move to kTargetLine; heights between the two stay as aimed.
    if ((h > 0 && h <= kTargetLine - kRimPosY) || h >= 160) target.y = kTargetLine;
    if (target.y > kTargetTop) target.y = kTargetTop;
    common::Tool::limitRect(target, ballArea());
    return target;
}

// Converts the samples to the machine's units. With no end point the start stands in, so nothing
// is extended. Afterwards _endPoint holds the target and no longer a sample.
engine::Vec2 S_basketball_machine::setEndPosition() {
    const engine::Vec2 start = convertToNodeSpace(_startPoint.value_or(engine::Vec2{}));
    const engine::Vec2 end = convertToNodeSpace(_endPoint.value_or(_startPoint.value_or(engine::Vec2{})));
    const engine::Vec2 target = throwTarget(start, end);
    _endPoint = target;
    return target;
}

void S_basketball_machine::isNeedThrowBall(const BallPtr& ball) {
    ball->_canTouch = false;
    // Has to be measured before setEndPosition, which overwrites _endPoint with a point in other
    // units.
    const double distance =
        _startPoint && _endPoint ? zk::PT::distance(*_startPoint, *_endPoint) : 0;
    const engine::Vec2 target = setEndPosition();
    // A ball let go at or above the line needs no arc and is judged where it is.
    if (ball->getPositionY() >= kTargetLine) {
        throw2Rim(ball, distance);
        return;
    }
    // The cap keeps the arc of an upward throw from rising above kTargetTop.
    const double height = std::min(0.7 * distance, kTargetTop - target.y);
    ball->setLocalZOrder(kFlightZ);
    // Upward throws take 0.3 s. Only a descent of more than 60 units takes longer: 100 units give
    // 0.5 s.
    const double time = std::max(0.3, (ball->getPositionY() - target.y) / 200);
    std::weak_ptr<Ball> weakBall = ball;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(ball, {{"union", {"jumpTo", time, target, height, 1}, {"rotateBy", time, 2 * height},
                      {"scaleTo", time, 1.25}},
                     {"fn", [weak, weakBall, distance, height] {
                          auto self = std::dynamic_pointer_cast<S_basketball_machine>(weak.lock());
                          auto b = weakBall.lock();
                          // The last argument is twice the turn of the flight; a miss uses it to
                          // keep spinning on the way down.
                          if (self && self->alive(b)) self->throw2Rim(b, distance, 4 * height);
                      }}});
}

bool S_basketball_machine::isTouchInTriangle(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                                             const engine::Vec2& c) {
    // The sign of the result tells on which side of the line from s to e the point lies.
    auto side = [&p](const engine::Vec2& s, const engine::Vec2& e) {
        return (e.y - s.y) * p.x + (s.x - e.x) * p.y + (e.x * s.y - s.x * e.y);
    };
    const double v1 = side(a, b), v2 = side(b, c), v3 = side(c, a);
    // Three equal signs mean inside, whichever way round the corners are given. A point exactly on
    // an edge gives 0 and counts as outside.
    return v1 * v2 > 0 && v2 * v3 > 0;
}

// Halfway up the triangle, at y 335, the sides are at x of about 116 and 185, and a ball between
// them is inside.
bool S_basketball_machine::scores(const engine::Vec2& p) {
    return p.y > kRimPosY && isTouchInTriangle(p, kHitTriangle[0], kHitTriangle[1], kHitTriangle[2]);
}

void S_basketball_machine::throw2Rim(const BallPtr& ball, double distance, std::optional<double> turn) {
    if (!alive(ball)) return;
    if (scores(ball->getPosition())) {
        zk::soundEffect().play(kInSound);
        throw2RimSuccess(ball);
    } else {
        throwFailEvent(ball, distance, turn);
    }
}

int S_basketball_machine::nextLane() {
    // The lane of the previous hit is passed as the exception, so that two hits in a row come down
    // in different lanes.
    const int lane = static_cast<int>(zk::N::randomExcept(1, kLanes, _lastEndXIndex));
    _lastEndXIndex = lane;
    return lane;
}

void S_basketball_machine::throw2RimSuccess(const BallPtr& ball) {
    const auto& range = kLaneRanges[static_cast<std::size_t>(nextLane() - 1)];
    const engine::Vec2 landing{static_cast<double>(zk::N::random(range[0], range[1])),
                               static_cast<double>(zk::N::random(115, 154))};
    ball->setLocalZOrder(kHitZ);
    const engine::Vec2 at = ball->getPosition();
    std::weak_ptr<Ball> weakBall = ball;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto me = [weak, weakBall]() -> std::pair<std::shared_ptr<S_basketball_machine>, BallPtr> {
        auto self = std::dynamic_pointer_cast<S_basketball_machine>(weak.lock());
        auto b = weakBall.lock();
        if (!self || !self->alive(b)) return {nullptr, nullptr};
        return {self, b};
    };
    // The two moves are relative and act on one axis each, so they add up: the ball slides to the
    // net's x in 0.25 s while it reaches y 259 in 0.3 s. The next part lowers it by 60, to 199,
    // before it hops to its landing place.
    zk::A::at(ball, {{"union", {"easing", "sineIn", {"moveBy", 0.25, engine::Vec2{kNetX - at.x, 0}}},
                      {"easing", "sineIn", {"moveBy", 0.3, engine::Vec2{0, 259 - at.y}}}, {"scaleTo", 0.3, 0.9},
                      {"rotateBy", 0.3, landing.y}},
                     {"fn", [me] {
                          auto [self, b] = me();
                          if (self) self->throwSuccessEvent(b);
                      }},
                     {"union", {"easing", "sineIn", {"moveBy", 0.3, engine::Vec2{0, -60}}},
                      {"rotateBy", 0.3, landing.y}},
                     {"fn", [me, landing] {
                          auto [self, b] = me();
                          if (!self) return;
                          b->setLocalZOrder(kBallZ - landing.y);
                          common::ActionFn::slowAction(*b, 0.1, -1.5);
                          self->throw2RimSuccessEnd(b, landing);
                          // This ball's _isStatic is still false, so the search passes over it and
                          // can only move another ball lying near.
                          self->pushOutOtherBall({landing.x, landing.y + 30});
                          b->_canTouch = true;
                      }}});
}

void S_basketball_machine::throwSuccessEvent(const BallPtr& ball) {
    auto particle = common::Tool::createParticle("game_ball", this);
    particle->setPosition({getContentSize().width / 2, getContentSize().height / 2 + 45});
    particle->setLocalZOrder(1000);
    // At most one of the next two calls takes effect: points need a running game, lightEffect a
    // free machine.
    addSorce();
    lightEffect();
    ball->setLocalZOrder(kBehindNetZ);
    feedback();
    zk::A::at(ball, {{"scaleTo", 0.1, 1}});
    zk::soundEffect().play(kNetSound);
}

void S_basketball_machine::feedback() {
    setScale(_restScale);
    common::ActionFn::slowAction2(*this, 0.15, -0.1);
    // Hits can follow each other quickly, so the net returns to its rest state first and a stretch
    // never builds on a half-finished one.
    _rimNet->stopAllActions();
    _rimNet->setPosition({kNetX, kNetY});
    _rimNet->setScale(1);
    zk::A::at(_rimNet, {{"scaleTo", 0.1, 1, 1.15}, {"scaleTo", 0.1, 1, 1}});
}

void S_basketball_machine::throw2RimSuccessEnd(const BallPtr& ball, const engine::Vec2& point) {
    ball->_isStatic = false;
    zk::soundEffect().play(kLandSound);
    // Three shrinking hops cover 0.5, 0.3 and 0.2 of this way, together the whole of it, in the
    // 0.5 s that the turn takes. The turn changes sign at x 140: 200 degrees for a landing at x
    // 100, -200 at x 180. Balls pushed aside take the same path.
    const engine::Vec2 d = point - ball->getPosition();
    std::weak_ptr<Ball> weakBall = ball;
    zk::A::at(ball, {{"union",
                      {"line", {"jumpBy", 0.25, d * 0.5, 30, 1}, {"jumpBy", 0.15, d * 0.3, 13, 1},
                       {"jumpBy", 0.1, d * 0.2, 7, 1}},
                      {"rotateBy", 0.5, 5 * (140 - point.x)}},
                     {"fn", [weakBall] {
                          if (auto b = weakBall.lock()) b->_isStatic = true;
                      }},
                     {"rotateBy", 0.1, -5},
                     {"rotateBy", 0.1, 5}});
}

void S_basketball_machine::throwFailEvent(const BallPtr& ball, double distance, std::optional<double> turn) {
    const double y = ball->getPositionY();
    // The upper limit follows the ball, so the landing height is never above it: at y 130.6 it is
    // drawn from 115 to 130.
    const double landingY = static_cast<double>(zk::N::random(115, static_cast<int>(std::min(154.0, std::floor(y)))));
    // A ball at y 340 with a landing height of 120 takes 0.4 s.
    const double time = std::max(0.02, (y - landingY) / 550);
    // The drop stops this far above the landing height and throwFailRollDown covers the rest, so a
    // weak throw bounces less.
    const double fall = std::min(distance, 50.0);
    std::weak_ptr<Ball> weakBall = ball;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::Step::List together{{"scaleTo", time, 1},
                            {"easing", "sineIn", {"moveTo", time, engine::Vec2{ball->getPositionX(), landingY + fall}}}};
    if (turn) together.push_back({"rotateBy", time, *turn});
    zk::A::at(ball, {{"union", together},
                     {"fn", [weak, weakBall, landingY, fall] {
                          auto self = std::dynamic_pointer_cast<S_basketball_machine>(weak.lock());
                          auto b = weakBall.lock();
                          if (!self || !self->alive(b)) return;
                          b->_canTouch = true;
                          self->pushOutOtherBall({b->getPositionX(), landingY + fall / 2});
                          self->throwFailRollDown(b, landingY, fall);
                      }}});
}

void S_basketball_machine::throwFailRollDown(const BallPtr& ball, double landingY, double fall) {
    ball->_isStatic = false;
    zk::soundEffect().play(kLandSound);
    common::ActionFn::slowAction(*ball, 0.1, -1.5);
    common::ActionFn::slowAction(*this, 0.1, -0.08);
    ball->setLocalZOrder(kBallZ - landingY);
    std::weak_ptr<Ball> weakBall = ball;
    // The last bounce ends exactly at the landing height.
    const double y = ball->getPositionY();
    // With a fall of 50 the bounces go down 30, 13.5 and 6.5. The third is computed from the
    // ball's real position, so it takes up any difference.
    const double first = -0.6 * fall, second = -0.27 * fall, third = (landingY - y) - first - second;
    zk::A::at(ball, {{"union",
                      {"line", {"jumpBy", 0.2, engine::Vec2{0, first}, 20, 1},
                       {"jumpBy", 0.15, engine::Vec2{0, second}, 12, 1}, {"jumpBy", 0.1, engine::Vec2{0, third}, 4, 1},
                       {"fn", [weakBall] {
                            // The ball counts as resting after the last bounce, at 0.45 s, while
                            // its turn runs on to 0.6 s.
                            if (auto b = weakBall.lock()) b->_isStatic = true;
                        }}},
                      {"rotateBy", 0.6, 8 * (130 - landingY)}}});
}

// --- resting balls in the way ---

S_basketball_machine::BallPtr S_basketball_machine::getNearByBall(const engine::Vec2& point) {
    for (const auto& ball : _ball) {
        if (!alive(ball) || !ball->_isStatic) continue;
        // The search is more than a query: it sets this action on each resting ball it tests, near
        // or not, up to the first match.
        common::ActionFn::slowAction2(*ball, zk::N::random(0.08, 0.18), zk::N::random(-0.7, -0.2));
        if (zk::PT::distance(ball->getPosition(), point) <= kNear) return ball;
    }
    return nullptr;
}

// Picks the unoccupied spot closest in x, the earlier one on a tie, or none when all are taken.
// For a point at x 150, the spot at 125 wins over the one at 180.
std::optional<engine::Vec2> S_basketball_machine::getAlternatePos(const engine::Vec2& point) {
    std::optional<engine::Vec2> best;
    for (const engine::Vec2& spot : kFreeSpots) {
        if (getNearByBall(spot)) continue;
        if (!best || std::abs(spot.x - point.x) < std::abs(best->x - point.x)) best = spot;
    }
    return best;
}

void S_basketball_machine::pushOutOtherBall(const engine::Vec2& point) {
    BallPtr found = getNearByBall(point);
    if (!found) return;
    // The found ball still counts as resting during the search, so a spot next to it is taken and
    // it really moves away. With no free spot it stays where it is. A pushed ball doesn't push
    // others in turn.
    if (std::optional<engine::Vec2> spot = getAlternatePos(point)) throw2RimSuccessEnd(found, *spot);
}

// --- lamps ---

void S_basketball_machine::lightEffect() {
    // During a game the glows belong to lightEffectCycle, and this effect would cut it off.
    if (_isPlaying != Play::Free) return;
    for (const auto& column : _lightGlow)
        for (std::size_t i = 0; i < column.size(); ++i) {
            const double j = static_cast<double>(i + 1);
            column[i]->stopAllActions();
            // The lamps light one after the other from the bottom, and the second delay makes up
            // for the later start: each is lit until 0.33 s, so all four go out together and then
            // flash twice more.
            zk::A::at(column[i], {{"delay", 0.07 * j}, {"fadeIn", 0.05}, {"delay", (4 - j) * 0.07}, {"fadeOut", 0.07},
                                  {"fadeIn", 0.1}, {"fadeOut", 0.07}, {"fadeIn", 0.1}, {"fadeOut", 0.1}});
        }
}

void S_basketball_machine::lightEffectCycle() {
    for (const auto& column : _lightGlow)
        for (std::size_t i = 0; i < column.size(); ++i) {
            const double j = static_cast<double>(i + 1);
            column[i]->stopAllActions();
            column[i]->setOpacity(0);
            // The delays add up to 0.54 plus 0.1 times j seconds before the cycle begins, so the
            // lamps enter it at 0.64, 0.74, 0.84 and 0.94 s and keep blinking 0.1 s apart.
            zk::A::at(column[i], {{"delay", 0.1 * j}, {"fadeIn", 0.07}, {"fadeOut", 0.07}, {"delay", 0.07 * j},
                                  {"fadeIn", 0.05}, {"delay", (4 - j) * 0.07}, {"fadeOut", 0.07},
                                  {"cycle", {"fadeIn", 0.15}, {"fadeOut", 0.07}}});
        }
}

bool S_basketball_machine::machineJudgeNode(common::DynamicNode& node, bool) {
    // Always in front of the machine, never behind it.
    placeFloor(node, 0, false);
    return true;
}

}  // namespace korvel_mall::gamingshop
