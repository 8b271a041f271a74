/*
 * Runs a spin from the tap to the egg on the floor. touchMachineEvent locks the wheel with
 * _canTouch and, 0.1 s later, spinAct starts two things side by side: the timed spinStep and the
 * ball chain of ballStartRoll. When spinStep finds the wheel nearly still, ballStopRoll settles
 * the balls and starts the shake, which calls eggDown midway; that fixes the wheel's angle, frees
 * the machine and sends the egg out through eggPushOut. The delayed callbacks that use the wheel
 * or the egg hold weak pointers, since either may be gone when they run.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_prizewheel.h"

#include <cmath>

#include "common/objects/D_egg2.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/geometry/PT.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
const engine::Vec2 kSlotPos{125.72, 80.06};
const engine::Vec2 kExitPoint{55, 80};
constexpr double kBallScale = 0.63;

struct Lamp {
    engine::Vec2 at;
    double angle;
};
const Lamp kLamps[] = {{{83.29, 360.97}, 0},  {{162, 330}, 45},         {{196, 250}, 90},  {{163, 172}, 135},
                       {{83.29, 140.5}, 180}, {{7.89, 172.1}, 225}, {{-24.77, 252}, 270}, {{8, 330}, 315}};

// Rest and tumbling positions of the three balls of each pocket, in the wheel's space.
const engine::Vec2 kRest[6][3] = {{{105, 191}, {138, 195}, {123, 163}}, {{180, 170}, {198, 143}, {164, 144}},
                                  {{195, 92}, {179, 66}, {162, 95}},    {{122, 70}, {142, 44}, {101, 44}},
                                  {{81, 93}, {48, 94}, {64, 65}},       {{86, 143}, {50, 144}, {68, 171}}};
const engine::Vec2 kTumble[6][3] = {{{99, 200}, {145, 201}, {123, 159}}, {{180, 181}, {202, 141}, {157, 142}},
                                    {{201, 103}, {180, 66}, {157, 104}}, {{123, 84}, {146, 45}, {100, 46}},
                                    {{89, 103}, {43, 105}, {65, 64}},    {{87, 143}, {43, 144}, {65, 180}}};

std::shared_ptr<engine::Sprite> picture(engine::Node& parent, const std::string& name, const engine::Vec2& at,
                                        double z) {
    return common::Tool::addPicture(parent, std::string(S_prizewheel::kFolder) + name, at, z);
}

std::shared_ptr<S_prizewheel> lockWheel(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<S_prizewheel>(w.lock());
}
}  // namespace

void S_prizewheel::ctor(const nlohmann::json& params) {
    common::S_slot_machine::ctor(params);
    _categoryName = "s_prizewheel";
    _slotPos = kSlotPos;
    _imgName.clear();
}

void S_prizewheel::loadDisplay() {
    common::S_slot_machine::loadDisplay();
    setContentSize(kSize);
}

void S_prizewheel::onRender() {
    common::S_slot_machine::onRender();
    _homeX = getPositionX();
    if (Main* main = Main::current())
        main->_ohterGuideNode[0] = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_prizewheel::loadOther() {
    // Carries the spin's timer under the key "spin", which spinAct starts and wheelStopRoll ends.
    _emptyForAct = engine::Node::create();
    _emptyForAct->setContentSize({0.1, 0.1});
    addChild(_emptyForAct, 55);
    _wheel = picture(*this, "wheel.png", {86.16, 250.71}, 50);
    picture(*this, "wheel2.png", {85.31, 254.02}, 1);
    picture(*this, "base1.png", {84.25, 83.43}, 0);
    // At order 1000 this part of the base is drawn over the egg, which eggDown puts at 100, until
    // the egg is moved to the floor.
    picture(*this, "base2.png", {85.32, 86.47}, 1000);
    picture(*this, "mask.png", {86.2, 249}, 100)->setScale(1.01);
    picture(*this, "star1.png", {84.95, 251.32}, 140);
    _starLight = picture(*this, "star2.png", {84.95, 251.32}, 150);
    _canTouch = true;
    loadBalls();
    loadLight();
}

void S_prizewheel::loadBalls() {
    for (std::size_t i = 0; i < 6; ++i) {
        _ballList[i].clear();
        for (std::size_t j = 0; j < 3; ++j) {
            auto ball = std::make_shared<Ball>();
            // Pictures shift by one from pocket to pocket: pocket 0 gets 1, 2, 3 and pocket 5 gets
            // 6, 1, 2, so the three balls of a pocket differ.
            ball->setPicture(std::string(kFolder) + "ball/" + std::to_string((i + j) % 6 + 1) + ".png");
            ball->_initPos = kRest[i][j];
            ball->_pos = kTumble[i][j];
            ball->setPosition(ball->_initPos);
            ball->setScale(kBallScale);
            _wheel->addChild(ball, 60);
            _ballList[i].push_back(ball);
        }
    }
}

void S_prizewheel::loadLight() {
    _lights.clear();
    _litLights.clear();
    for (const Lamp& lamp : kLamps) {
        auto off = picture(*this, "light2.png", lamp.at, 100);
        off->setRotation(lamp.angle);
        auto on = picture(*this, "light1.png", lamp.at, 120);
        on->setRotation(lamp.angle);
        on->setVisible(false);
        _lights.push_back(off);
        _litLights.push_back(on);
    }
    _lampPhase = false;
    blinkLamps();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule(
        [weak](double) {
            if (auto self = lockWheel(weak)) self->blinkLamps();
        },
        "lamps", kLampTime);
}

void S_prizewheel::blinkLamps() {
    // The 1st, 3rd, 5th and 7th lamps first, then the others.
    for (std::size_t i = 0; i < _litLights.size(); ++i) _litLights[i]->setVisible((i % 2 == 1) == _lampPhase);
    _lampPhase = !_lampPhase;
}

void S_prizewheel::touchMachineEvent() {
    if (!_canTouch) return;
    const zk::SoundHandle h = zk::soundEffect().play(kWorkSound);
    common::Tool::setEffect(static_cast<int>(h), {_homeX, 0}, zk::V::w_2() + 200, zk::V::w() + 400);
    // Stays false until wheelStopRoll, so a tap or coin during the spin starts no second one.
    _canTouch = false;
    common::ActionFn::slowAction(*this, 0.1, 0.15);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak] {
            if (auto self = lockWheel(weak)) self->spinAct();
        },
        0.1);
}

// Needs _isPlaying to be other than Free: with Free the balls would not tumble, and eggDown would
// return before stopping the wheel.
void S_prizewheel::spinAct() {
    // With _targetDegree at 0 the wheel goes 1800 degrees, five full turns, from where it stands
    // and ends facing as it began. The first 1260 run at the full 12 a step, 105 steps, and the
    // last 540 are for slowing down.
    _totalDegree = kBaseRotateDegree + _targetDegree + _nowDegree;
    _hasOutBall = false;
    _slowStart = _totalDegree - kSlowDownTurn;
    _speed = kInitSpeed;
    _count = 0;
    _steps = 0;
    _degree = _nowDegree;
    ballStartRoll(0.1, 1);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _emptyForAct->schedule(
        [weak](double) {
            if (auto self = lockWheel(weak)) self->spinStep();
        },
        "spin", kStepTime);
}

void S_prizewheel::spinStep() {
    ++_steps;
    // One drop of 1/6 falls due for each 7.5 degrees past _slowStart, so 72 drops over 540 degrees
    // would take the speed from 12 to 0. A step drops at most once: at 12 degrees a step the drops
    // fall behind the angle at first, and they catch up once the speed is well under 7.5.
    if (_degree >= _slowStart && _degree >= _slowStart + kSlowDownStep * (_count + 1)) {
        _speed -= kSpeedDrop;
        ++_count;
    }
    _degree += _speed;
    _wheel->setRotation(_degree);
    // The star switches every 90 degrees, on up to 90 and off up to 180. At 12 degrees a step, 720
    // a second, that makes four flashes a second.
    _starLight->setOpacity(std::fmod(_degree, 180) > 90 ? 0 : 255);
    if (_speed <= 0.01) _speed = 0;
    // First true after 71 drops, at a speed of 12 - 71/6, about 0.17, some 7.5 degrees before
    // _totalDegree. _hasOutBall lets it happen once per spin, as the steps go on until eggDown.
    if (!_hasOutBall && _speed <= 0.3) {
        _hasOutBall = true;
        ballStopRoll();
    }
}

void S_prizewheel::ballStartRoll(double time, int pass) {
    if (_isPlaying == Play::Free) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            const BallPtr& ball = _ballList[i][j];
            // Each pass sends a ball on to the next of its pocket's three tumbling places: ball 1
            // goes to place 2 on pass 1, to 0 on pass 2 and to 1 on pass 0.
            std::size_t k = j + static_cast<std::size_t>(pass);
            if (k >= 3) k -= 3;
            const double r = static_cast<double>(zk::N::random(10, 15)) / 10;
            // A spin begun while the balls still settle from the last one takes them over.
            ball->stopAllActions();
            ball->setLocalZOrder(zk::N::random(50, 52));
            zk::Step::List steps{{"union", {"jumpTo", time / r, kTumble[i][k], 3, 1}, {"rotateBy", time, 360}}};
            // One ball carries the chain for all 18: when its move is done it starts the next
            // pass, 15 % longer (0.1 s, 0.115 s, 0.132 s). Stopping this ball's actions therefore
            // ends the tumbling.
            if (i == 0 && j == 0)
                steps.push_back({"fn", [weak, time, pass] {
                                     if (auto self = lockWheel(weak)) self->ballStartRoll(time * 1.15, (pass + 1) % 3);
                                 }});
            zk::A::at(ball, steps);
        }
}

void S_prizewheel::ballStopRoll() {
    actionBounceEnd();
    for (const auto& pocket : _ballList)
        for (const auto& ball : pocket) {
            ball->stopAllActions();
            zk::A::at(ball, {{"union", {"easing", "sineIn", {"moveTo", 0.4, ball->_pos}}, {"rotateBy", 0.4, 90}},
                             {"union", {"jumpTo", 0.2, ball->_initPos, 3, 1}, {"rotateTo", 0.2, 0}}});
        }
}

void S_prizewheel::actionBounceEnd(std::function<void()> callback) {
    // The shake goes sideways by steps from where the wheel stands (to its place + 3, - 3,
    // + 1.5, - 1 and back), moves by that add up to nothing: a guide hop under way goes on
    // over it and both end with the wheel at its place, where a shake to fixed points would
    // have kept the height the hop had when the shake began.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The wheel's stop, the egg and the machine's release hang on this action, through eggDown at
    // 0.2 s; stopping the cabinet's actions before that would leave the spin timer running.
    zk::A::at(this, {{"moveBy", 0.1, engine::Vec2{3, 0}},
                     {"moveBy", 0.1, engine::Vec2{-6, 0}},
                     {"fn", [weak] {
                          if (auto self = lockWheel(weak)) self->eggDown();
                      }},
                     {"moveBy", 0.07, engine::Vec2{4.5, 0}},
                     {"moveBy", 0.06, engine::Vec2{-2.5, 0}},
                     {"moveBy", 0.05, engine::Vec2{1, 0}},
                     {"fn", [callback] {
                          if (callback) callback();
                      }}});
}

void S_prizewheel::wheelStopRoll() {
    _emptyForAct->unschedule("spin");
    // The steps have left the wheel a few degrees short of the end. The exact angle set here is
    // also where the next spin starts, so no error adds up from spin to spin.
    _wheel->setRotation(_totalDegree);
    _nowDegree = _totalDegree;
    _degree = _totalDegree;
    _starLight->setOpacity(255);
    _canTouch = true;
}

int S_prizewheel::drawReward() {
    // The draw leaves out the last kind before 5 and 6 become 2, so 2 can follow 2: with 2 stored,
    // a draw of 5 gives 2 again. The first draw leaves out 0, which is outside the range anyway.
    int kind = static_cast<int>(zk::N::randomExcept(1, 10, _preRewardKind));
    if (kind == 5 || kind == 6) kind = 2;
    _preRewardKind = kind;
    return kind;
}

void S_prizewheel::eggDown() {
    if (_isPlaying == Play::Free) return;
    gameOverGeneralEvent();
    wheelStopRoll();
    // The machine is free and can be touched again before the egg is made, so a failed load costs
    // the egg but not the next spin.
    _isPlaying = Play::Free;
    zk::soundEffect().play(kEggSound);
    const int reward = drawReward();
    auto record = common::Record::make(
        "D_egg2", {{"position", {70, 90}}, {"size", 0.9}, {"type", zk::N::random(1, 6)}, {"reward", reward}});
    auto egg = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(record, this));
    if (!egg) return;
    // The egg is filed at once, in the wheel and then on the floor, so a child who catches
    // it on its way out or leaves the arcade meanwhile keeps it.
    common::ZimoTool::instance().saveData(*egg);
    egg->setScale(0.5);
    egg->setLocalZOrder(100);
    common::Tool::changeAnchorP(*egg, {0.5, 0.5});
    eggPushOut(*egg);
}

void S_prizewheel::eggPushOut(common::DynamicNode& egg) {
    // Both legs of the roll are the egg's placing move: a finger that takes the egg on its
    // way stops the roll, so the roll does not go on to settle it somewhere else after the
    // finger has put it down.
    std::weak_ptr<engine::Node> weakEgg = egg.weak_from_this();
    // The end scale of the second leg: the egg grows from 0.5 to 0.7 at the exit and to this size
    // on the floor.
    const double size = egg._size;
    egg._placeNodeAction = zk::A::at(
        &egg, {{"union", {"moveTo", 0.25, kExitPoint}, {"rotateTo", 0.25, 90}, {"scaleTo", 0.25, 0.7}},
               {"fn", [weakEgg, size] {
                    auto e = std::dynamic_pointer_cast<common::DynamicNode>(weakEgg.lock());
                    Main* main = Main::current();
                    engine::Node* floor = main ? main->getFloorNode() : nullptr;
                    if (!e || !floor) return;
                    common::Tool::resetParent(*e, *floor, -1000, e->getScaleX());
                    common::ZimoTool::instance().saveData(*e);
                    const double dx = static_cast<double>(zk::N::random(-40, -10));
                    // Replaces the first leg's action, so nodeTouchBegan stops whichever leg is
                    // under way.
                    e->_placeNodeAction = zk::A::at(
                        e, {{"union", {"moveBy", 0.15, engine::Vec2{dx, -10}}, {"scaleTo", 0.15, size},
                             {"rotateTo", 0.15, 0}},
                            {"fn", [weakEgg] {
                                 auto settled = std::dynamic_pointer_cast<common::DynamicNode>(weakEgg.lock());
                                 if (!settled) return;
                                 // Cleared before the egg is placed, so a later touch finds no
                                 // roll to end.
                                 settled->_placeNodeAction = nullptr;
                                 zk::soundEffect().play(kLandSound);
                                 common::Tool::changeAnchorP(*settled, {0.5, 0});
                                 settled->placeStaticNode();
                             }}});
                }}});
}

void S_prizewheel::nodeTouchBegan(common::DynamicNode& node) {
    common::S_slot_machine::nodeTouchBegan(node);
    if (!dynamic_cast<common::D_egg2*>(&node) || !node._placeNodeAction) return;
    // An egg stopped in the first leg does not reach the step that moves it to the floor, as that
    // step belongs to the same action.
    node.stopAction(node._placeNodeAction);
    node._placeNodeAction = nullptr;
    node.setRotation(0);
    common::Tool::changeAnchorP(node, {0.5, 0});
}

bool S_prizewheel::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    _startPos = {x, y};
    _canDrag = false;
    if (Main* main = Main::current()) main->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_prizewheel::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    // A touch that has moved 30 px is a scroll of the scene and spins nothing.
    if (zk::PT::distance(_startPos, {x, y}) >= kDragDistance) _canDrag = true;
    if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
}

void S_prizewheel::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    // A finger that went 30 px away and came back still counts as a drag, since only a new touch
    // resets _canDrag.
    if (!_canDrag) clickSlotCoin();
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_mall::gamingshop
