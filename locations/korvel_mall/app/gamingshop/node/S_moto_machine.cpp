/*
 * Runs a race on three lanes that the player steers by sliding a finger sideways. A dropped
 * character is seated through S_moto and running opens the race; playingOver closes it and gives
 * the rider its touches back, and _isRunning keeps a second start out. The touch handlers turn
 * sideways moves into lane changes for the screen's player, a sound and a tilt of the bike, or
 * pass them to the layer. The arrows are driven by one action at a time, kept in _arrowsAct.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"

#include <algorithm>
#include <cmath>

#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto.h"
#include "common/bases/SeatPlaces.h"
#include "common/objects/RoleNode.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
const engine::Vec2 kSlotPos{62, 251};
const engine::Vec2 kScreenAt{202, 444};
const engine::Vec2 kGlassAt{202, 433};
const engine::Vec2 kRiderAt{66, 60};
constexpr double kArrowX[2] = {70, 334.9};
constexpr double kArrowY[3] = {83.4, 138.3, 188.9};
constexpr double kShadowDrop = 15;
}  // namespace

void S_moto_machine::ctor(const nlohmann::json& params) {
    common::S_slot_machine::ctor(params);
    _categoryName = "s_moto_machine";
    _imgName = std::string(kFolder) + "base.png";
    // The machine keeps its own size whatever the layout says.
    _size = 1;
    _canPlaceRole = true;
    _slotType = 2;
    _slotPos = kSlotPos;
}

void S_moto_machine::onRender() {
    // The base goes first, so that the fixed size set next is the one that stands.
    common::S_slot_machine::onRender();
    setContentSize({kWidth, kHeight});
    if (Main* main = Main::current())
        main->_ohterGuideNode[3] = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_moto_machine::loadOther() {
    // S_moto::loadOther looks the machine up here, so this has to happen before the seat loads.
    if (Main* main = Main::current())
        main->_moto_machine = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    _screen = moto::Screen::create(std::string(kFolder) + "screen.png",
                                   std::static_pointer_cast<S_moto_machine>(shared_from_this()));
    _screen->setPosition(kScreenAt);
    addChild(_screen, 1);
    _screen_glass = common::Tool::addPicture(*this, std::string(kFolder) + "screen_glass.png", kGlassAt, 10);
    // 1 to 3 the left column from the bottom, 4 to 6 the right one.
    for (std::size_t i = 0; i < _arrows.size(); ++i) {
        _arrows[i] = common::Tool::addPicture(*this, std::string(kFolder) + "arrows.png",
                                              {kArrowX[i / 3], kArrowY[i % 3]}, 2000);
        _arrows[i]->setOpacity(0);
    }
    arrowsAction(1);
}

void S_moto_machine::initData() {
    engine::Node* parent = getParent();
    if (!parent) return;
    auto shadow = engine::Sprite::create(std::string(kFolder) + "shadow.png");
    shadow->setAnchorPoint({0.5, 0});
    shadow->setPosition(getPosition() - engine::Vec2{0, kShadowDrop});
    shadow->setScale(1 / 0.98);
    parent->addChild(shadow, getLocalZOrder() - 1);
}

// --- arrows ---

void S_moto_machine::flashRow(int row, double time) {
    for (int column = 0; column < 2; ++column) {
        // The left arrow of row 1 is entry 1, the right one entry 4.
        auto& arrow = _arrows[static_cast<std::size_t>(column * 3 + row)];
        // The three parts add up to time: 0.1 to light up, 0.4 to hold and 0.5 to fade.
        zk::A::at(arrow, {{"fadeTo", 0.1 * time, 255}, {"delay", 0.4 * time}, {"fadeTo", 0.5 * time, 0}});
    }
}

void S_moto_machine::arrowsAction(double time) {
    // There is one handle for the arrows' action, so the old one must stop before it is
    // overwritten, or nothing could stop it later.
    arrowsStopAction();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::Step::List steps;
    // The rows start at 0, 0.5 and 1 times time, each as the row before begins to fade. With the
    // closing delay a round takes 2.5 times time, and the last 0.5 of it is dark.
    for (int row = 0; row < 3; ++row) {
        steps.push_back({"fn", [weak, row, time] {
                             if (auto self = std::dynamic_pointer_cast<S_moto_machine>(weak.lock()))
                                 self->flashRow(row, time);
                         }});
        steps.push_back({"delay", 0.5 * time});
    }
    steps.push_back({"delay", time});
    _arrowsAct = zk::A::cycle(std::move(steps)).at(this);
}

void S_moto_machine::arrowsBlink(double time) {
    arrowsStopAction();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::Step::List steps;
    // Three flashes of all arrows, 0.2 * time each, so the normal running light returns after 0.6
    // * time if a race is still on.
    for (int n = 0; n < 3; ++n) {
        steps.push_back({"fn", [weak, time] {
                             auto self = std::dynamic_pointer_cast<S_moto_machine>(weak.lock());
                             if (!self) return;
                             for (auto& arrow : self->_arrows)
                                 zk::A::at(arrow, {{"fadeTo", 0.1 * time, 255}, {"fadeTo", 0.1 * time, 0}});
                         }});
        steps.push_back({"delay", 0.2 * time});
    }
    steps.push_back({"fn", [weak] {
                         auto self = std::dynamic_pointer_cast<S_moto_machine>(weak.lock());
                         if (self && self->_isPlaying != Play::Free) self->arrowsAction(kRaceArrowsTime);
                     }});
    _arrowsAct = zk::A::at(this, std::move(steps));
}

void S_moto_machine::arrowsStopAction() {
    // With no action noted there is nothing to stop, as on the first call from loadOther.
    if (!_arrowsAct) return;
    stopAction(_arrowsAct);
    _arrowsAct.reset();
    for (auto& arrow : _arrows)
        if (arrow) arrow->setOpacity(0);
}

// --- steering ---

void S_moto_machine::changePosSound(int sign) {
    if (_isPlaying != Play::Free) zk::soundEffect().play(sign < 0 ? kLeftSound : kRightSound);
    else zk::soundEffect().play(kIdleTurnSound);
}

std::shared_ptr<S_moto> S_moto_machine::car() const {
    // The seat counts when it is alive, on the stage and not cleaned up; drops and tilts both rely
    // on this test.
    auto seat = _car.lock();
    return seat && seat->isRunning() && !seat->isCleanedUp() ? seat : nullptr;
}

void S_moto_machine::carRotate(double angle) {
    // A damaged store may have lost the seat: the bike then steers without the tilt.
    auto car = this->car();
    if (!car) return;
    // A new tilt takes over from one under way.
    if (_carTilt) car->stopAction(_carTilt);
    _carTilt = zk::A::at(car, {{"rotateTo", 0.2, angle}, {"rotateTo", 0.2, 0}});
}

// --- coins and races ---

void S_moto_machine::running() {
    auto rider = _motoRole.lock();
    // Stands before the early return, so the rider cannot be lifted during a race even when this
    // is called again while one runs.
    if (rider) rider->_ignoreTouch = true;
    if (_isRunning) return;
    _isRunning = true;
    _isPlaying = Play::Playing;
    // The middle one of lanes 1 to 3.
    _playerPosIndex = 2;
    zk::Analytics::instance().event(kRaceStartEvent);
    if (_screen) _screen->ready();
    arrowsAction(kRaceArrowsTime);
    if (_screen_glass) _screen_glass->setVisible(false);
}

void S_moto_machine::playingOver() {
    zk::Analytics::instance().event(kRaceEndEvent);
    // Both flags must be cleared, or running would return early the next time. The rider stays
    // mounted: _status and _motoRole are left as they are until the character is lifted.
    _isPlaying = Play::Free;
    _isRunning = false;
    gameOverGeneralEvent();
    _playerPosIndex = 2;
    if (auto rider = _motoRole.lock()) {
        rider->_ignoreTouch = false;
        rider->updateNodeData();
    }
    if (_screen_glass) _screen_glass->setVisible(true);
    arrowsAction();
}

// --- drops ---

engine::Rect S_moto_machine::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Just the height changes: the box ends at kDropTop instead of the picture's top, with the
    // distance from the machine's foot scaled to match the world box.
    box.size.height = (kDropTop - _position.y) * zk::Globals::instance().KORVEL_BG_SCALE2;
    return box;
}

bool S_moto_machine::machineJudgeNode(common::DynamicNode& node, bool behind) {
    auto car = this->car();
    // Without a usable seat no sitter is asked for, and the node goes to the floor like one that
    // is refused.
    common::RoleNode* role = car ? common::SeatPlaces::singleSitter(*this, node, _status == 0, kWidth) : nullptr;
    if (!role) {
        placeFloor(node, 0, behind);
        return true;
    }
    _status = 1;
    role->recovery();
    role->stopAndLockEmoji();
    common::PlaceParams params;
    params.pos = kRiderAt;
    params.size = role->_size;
    params.noIgnore = true;
    // The order counts from here: motoPlaceRole sets the rider's depth and hides its head once it
    // sits on the bike, and it records the rider that running then locks against touches.
    role->placeNode(car.get(), params);
    car->motoPlaceRole(*role);
    car->partNodeFall(*role);
    if (Main* main = Main::current()) ++main->_playingMachineNum;
    running();
    return true;
}

void S_moto_machine::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    // Frees the seat for the next drop. Things other than characters have already returned above
    // and leave the status alone.
    _status = 0;
    for (const auto& part : role->_partNode) part->_ignoreDetect = false;
    role->recovery();
    // Shows again what motoPlaceRole hid: the head, the back hair piece and both hands.
    for (int n : {common::RoleNode::kHeadPart, common::RoleNode::kLeftHandPart, common::RoleNode::kRightHandPart})
        if (engine::Node* part = role->partOf(n)) part->setVisible(true);
    if (role->_backHead) role->_backHead->setVisible(true);
    // Also calls off the delayed hiding of the hands, which quits when the character is no longer
    // the machine's rider.
    _motoRole.reset();
}

// --- touches ---

bool S_moto_machine::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    _beganPos = {x, y};
    _isMove = false;
    if (Main* main = Main::current()) main->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_moto_machine::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (std::abs(x - _beganPos.x) > kTapSlop) _isMove = true;
    // Before a race, moves above the steering area belong to the layer. During a race the whole
    // height steers.
    if (!_isRunning && y > kSteerTop + zk::Globals::instance().Y_OFFSET) {
        if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
        return;
    }
    if (std::abs(x - _beganPos.x) <= kSteerStep) return;
    const int sign = x > _beganPos.x ? 1 : -1;
    // Measuring restarts at the finger, so one long slide changes lanes again after each further
    // kSteerStep.
    _beganPos.x = x;
    // The lane stays within 1 to 3: a move to the right in lane 3 leaves it at 3, yet the player,
    // the sound and the tilt still get the direction.
    _playerPosIndex = std::clamp(_playerPosIndex + sign, 1, 3);
    if (_screen && _screen->_player) _screen->_player->changePos(_playerPosIndex, sign);
    changePosSound(sign);
    carRotate(10.0 * sign);
}

void S_moto_machine::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    // _isMove stays set once the finger has gone sideways past kTapSlop, so a steering slide does
    // not also click for a coin.
    if (!_isMove) clickSlotCoin();
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
}

// --- leaving ---

void S_moto_machine::onExitTransitionStart() {
    common::S_slot_machine::onExitTransitionStart();
    // A race cut short by leaving never reaches playingOver here, so its end is reported now to
    // match the start event.
    if (_isRunning) zk::Analytics::instance().event(kRaceEndEvent);
    // The rider is held weakly and may already be destroyed or cleaned up while the scene closes.
    if (auto rider = _motoRole.lock(); rider && !rider->isCleanedUp()) {
        rider->showHair();
        rider->setParam("hairIsShow", true);
    }
}

}  // namespace korvel_mall::gamingshop
