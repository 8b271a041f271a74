/*
 * Seats one role at a time and runs the chair's work: shaking, rocking the sitter, and a start
 * sound that leads into a loop. machineJudgeNode() seats a role and calls workAction();
 * roleTouchBegan() frees the chair and calls stopWork(). _status is 1 while the chair is taken and
 * 0 when free, and _snd holds the current sound. Taps go to the inherited coin handling.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_massage_chair.h"

#include "common/layers/WorldRoot.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "common/bases/SeatPlaces.h"
#include "common/objects/RoleNode.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
const engine::Vec2 kSlotPos{97, 61};
constexpr double kRockStep = 0.07;
constexpr double kGuideVoiceFallback = 2;
}  // namespace

void S_massage_chair::ctor(const nlohmann::json& params) {
    common::S_slot_machine::ctor(params);
    _categoryName = "s_massage_chair";
    _imgName = "gamingshop/static/massage_chair.png";
    _canPlaceRole = true;
    _slotType = 2;
    _slotPos = kSlotPos;
}

void S_massage_chair::initData() {
    // A sitter saved on the chair is massaged again at once.
    for (const auto& child : std::vector<engine::NodePtr>(getChildren())) {
        // The loop walks a copy of the child list, so a change of children during the work cannot
        // upset it. An item makes the chair run too, but gets no rocking.
        auto* node = dynamic_cast<common::DynamicNode*>(child.get());
        if (!node || (!node->isRole() && !node->isItem())) continue;
        _status = 1;
        workAction(node);
        node->setScale(kSitScale * node->_size);
    }
}

bool S_massage_chair::machineJudgeNode(common::DynamicNode& node, bool behind) {
    node.setScale(kSitScale * node._size);
    // A null result means the node is not to be seated, for which the chair being taken is one
    // input; it then goes to the floor.
    common::RoleNode* role = common::SeatPlaces::singleSitter(*this, node, _status == 0, getContentSize().width);
    if (!role) {
        placeFloor(node, 0, behind);
        return true;
    }
    _status = 1;
    // The sitting pose comes first because its result sets the height: with h at 20, the role is
    // anchored 20 below kSeatY.
    const double h = role->sitAction();
    partNodeFall(*role);
    common::PlaceParams params;
    params.pos = common::SeatPlaces::anchored(*role, {kSeatX, kSeatY - h});
    params.size = kSitScale * role->_size;
    role->placeNode(this, params);
    if (Main* main = Main::current()) ++main->_playingMachineNum;
    workAction(role);
    return true;
}

// Starts by stopping any earlier work, so a restart leaves no second shake or sound running. The
// two moves cancel out over a full cycle, and stopWork() corrects a stop in between. A null or
// non-role sitter ends the method after the chair's own part.
void S_massage_chair::workAction(common::DynamicNode* sitter) {
    _isPlaying = Play::Playing;
    stopWork();
    const zk::SoundHandle start = zk::soundEffect().play(kStartSound);
    _snd = start;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::sound().setFinishCallback(start, [weak, start] {
        if (auto self = std::dynamic_pointer_cast<S_massage_chair>(weak.lock())) self->startLoop(start);
    });
    _workAct = zk::A::cycle({{"moveBy", kShakeStep, engine::Vec2{kShake, 0}}, {"moveBy", kShakeStep, engine::Vec2{-kShake, 0}}})
                   .at(this);
    auto* role = dynamic_cast<common::RoleNode*>(sitter);
    if (!role) return;
    role->stopAndLockEmoji();
    role->play_happy();
    if (engine::Node* head = role->partOf(common::RoleNode::kHeadPart))
        zk::A::cycle({{"easing", "sineInOut", {"rotateTo", kRockStep, -2}},
                      {"easing", "sineInOut", {"rotateTo", kRockStep, 2}}})
            .at(head);
    // The old rocking is stopped before its handle is overwritten; after that it could not be
    // stopped on its own and would run beside the new one.
    if (role->_massage_chairAct) role->stopAction(role->_massage_chairAct);
    role->_massage_chairAct = zk::A::cycle({{"easing", "sineInOut", {"rotateTo", kRockStep, 1}},
                                            {"easing", "sineInOut", {"rotateTo", kRockStep, -1}}})
                                  .at(role);
}

void S_massage_chair::startLoop(zk::SoundHandle startSound) {
    // Only the start sound still held leads on to the loop: a chair stopped (or started
    // anew) during its start sound stays silent.
    if (_snd != startSound || isCleanedUp()) return;
    _snd = zk::soundEffect().play(kLoopSound);
    common::Tool::setEffect(_snd, {_position.x, 0});
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) {
        // Turns the middle of the screen into a world x for the listener. With the root at -300,
        // half the window 500 and scale 2, that is (300 + 500 + kListenerShift) / 2. A scale of 0
        // is taken as 1 to avoid dividing by it.
        const double scale = root->getScaleX() == 0 ? 1 : root->getScaleX();
        const double half = engine::Director::instance().getWinSize().width / 2;
        zk::sound().setSoundAreaCenter({(-root->getPositionX() + half + kListenerShift) / scale, 0});
    }
}

void S_massage_chair::stopWork() {
    if (_workAct) {
        stopAction(_workAct);
        _workAct.reset();
    }
    // A hop is a move by: set back at its place mid-hop, the rest of the hop would sink it.
    if (_guideAct) {
        if (!_guideAct->isDone()) {
            stopAction(_guideAct);
            setScale(_scaleBeforeHop.x, _scaleBeforeHop.y);
        }
        _guideAct.reset();
    }
    // Done on every stop, since a shake cut off mid-step leaves the chair up to kShake off its
    // place.
    setPosition(_position);
    if (_snd != zk::kEmptySoundHandle) {
        zk::sound().stopSoundArea(_snd);
        zk::sound().stopSound(_snd);
        // With the handle emptied, a finish callback of the stopped start sound no longer matches
        // in startLoop() and starts no loop.
        _snd = zk::kEmptySoundHandle;
    }
}

// Undoes what workAction() did to the role, then stops the chair. The head's rocking was not kept
// in a handle, so all its actions are stopped; both rotations return to 0 because a stop mid-swing
// would leave a tilt. Items are ignored.
void S_massage_chair::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    _isPlaying = Play::Free;
    _status = 0;
    if (role->_massage_chairAct) {
        role->stopAction(role->_massage_chairAct);
        role->_massage_chairAct.reset();
    }
    role->setRotation(0);
    if (engine::Node* head = role->partOf(common::RoleNode::kHeadPart)) {
        head->stopAllActions();
        head->setRotation(0);
    }
    role->setIgnoreDetect();
    role->recovery();
    stopWork();
}

bool S_massage_chair::onTouchBegan2(double, double, const engine::TouchEvent&) {
    clickSlotCoin();
    return true;
}

// Returns how long the spoken hint lasts, or nothing when the chair is taken or on the first call,
// which plays the sound without the voice.
std::optional<double> S_massage_chair::guideAction(bool isFirst) {
    if (_status == 1) return std::nullopt;
    const double sx = getScaleX(), sy = getScaleY();
    // The scale is noted just when no hop is running; in the middle of one, the squashed scale
    // would be kept as the one stopWork() restores.
    if (!_guideAct || _guideAct->isDone()) _scaleBeforeHop = {sx, sy};
    _guideAct = zk::A::at(this, {{"jumpBy", 0.4, engine::Vec2{0, 0}, 30, 1},
                     {"scaleTo", 0.1, sx * 1.04, sy * 0.95},
                     {"scaleTo", 0.1, sx, sy}});
    zk::soundEffect().play(kGuideSound);
    if (isFirst) return std::nullopt;
    zk::soundVoice().play(kGuideVoice);
    return zk::sound().soundDuration(zk::SoundKind::Voice, kGuideVoice, kGuideVoiceFallback);
}

}  // namespace korvel_mall::gamingshop
