/*
 * Works a laundry machine as a store for garments and as a timed, animated run. forwardLogic takes
 * garments in while _doorStatus is open; closeDoor counts them and shows the drum pictures if
 * there are any. runStart begins sound, spin, shake, knob turn, countdown and display together,
 * and runStop ends them, whether a tap, the countdown, the opening door or leaving the room calls
 * it. _touchTag is taken by a tap and given back at the end of the knob's turn. loadOther must
 * have built the pictures before a door move or a run, as both use them directly.
 */
#include "locations/korvel_diyroom/app/diyroom/node/LaundryMachine.h"

#include "common/objects/generic/D_clothes.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "locations/korvel_diyroom/app/diyroom/node/LaundryKnob.h"
#include "zk/actions/A.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {

constexpr double kBlinkStep = 0.1;
constexpr double kShakeStep = 0.05;
constexpr double kShakeDegrees = 0.3;
constexpr double kSpinUpTime = 2, kWindDownTime = 1, kSpinRate = 2;
// The wet, creased look lies this high in the garment's own units, across its middle.
constexpr double kWetLookY = 19.9;

std::string picture(const std::string& name) { return std::string(LaundryMachine::kFolder) + name; }
std::string digit(int d) { return picture("temper/" + std::to_string(d) + ".png"); }

}  // namespace

void LaundryMachine::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = _table.category;
    _imgName = _table.picture;
    // Values other than kOpen and kRunning, and missing keys, fall back to closed and idle, so
    // both states start with one of their two values.
    _doorStatus = common::Params::integer(params, "doorStatus", kClosed) == kOpen ? kOpen : kClosed;
    _runStatus = common::Params::integer(params, _table.runKey, kIdle) == kRunning ? kRunning : kIdle;
    _ignoreTouch = false;
}

void LaundryMachine::loadOther() {
    // The machine's own picture is laid over itself at 999. Garments placed by forwardLogic lie at
    // 991 to 997 (990 plus a count of 1 to 7), so they show above the drum at 500 and below this
    // cover, with rim, laundry, water and foam on top at 1000.
    auto cover = common::Tool::addPicture(*this, _table.picture, {0, 0}, kCoverZ);
    cover->setAnchorPoint({0, 0});
    common::Tool::addPicture(*this, picture("container.png"), _table.drum, kDrumZ);
    auto rim = common::Tool::addPicture(*this, picture("ridge.png"), _table.overlays, kOverlayZ);
    rim->setScale(_table.rimScale);
    _cloth = common::Tool::addPicture(*this, picture("cloth.png"), _table.overlays, kOverlayZ);
    _water = common::Tool::addPicture(*this, picture("water.png"), _table.overlays, kOverlayZ);
    _bubble = common::Tool::addPicture(*this, picture("bubble/1.png"), _table.overlays, kOverlayZ);
    // The display reads 00.20 when it first shows.
    _nums.clear();
    const int shown[] = {0, 0, kRunSeconds / 10, kRunSeconds % 10};
    // The order of _nums matters: showTime changes entries 2 and 3, the tens and units; the zeros
    // and the dot only blink.
    for (std::size_t i = 0; i < 4; ++i)
        _nums.push_back(common::Tool::addPicture(*this, digit(shown[i]), _table.display[i], kCoverZ));
    _nums.push_back(common::Tool::addPicture(*this, picture("temper/dot.png"), _table.display[4], kCoverZ));
    for (const auto& n : _nums) n->setOpacity(0);
    if (Main* m = Main::current()) {
        auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
        if (std::string(_table.category) == "s_dryer") m->_dryer = self;
        else m->_washer = self;
    }
}

void LaundryMachine::initData() {
    if (_doorStatus == kClosed) {
        closeDoor(true);
        // The recorded status only says that a run was on; runStart has to set up the sound, the
        // actions and the countdown, which begins at 20 again.
        if (_runStatus == kRunning) runStart();
    } else {
        // An open door ends a recorded run: openDoor finds isRunning true and stops it.
        openDoor();
    }
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* garment = dynamic_cast<common::DynamicNode*>(c.get());
        if (!garment || !isGarment(*garment)) continue;
        for (common::DynamicNode* g : pileMembers(*garment)) {
            g->_ignoreDetect = true;
            if (_table.wetLook) showWetLook(*g);
        }
    }
}

void LaundryMachine::onExitTransitionStart() {
    common::BaseFurniture::onExitTransitionStart();
    // The run does not outlive the room (its loop would go on playing in the next place):
    // it ends as a decoration touch ends it, at once and silently.
    if (isRunning()) runStop(true);
}

// --- drops ---

int LaundryMachine::countClothes() const {
    int n = 0;
    for (const auto& c : getChildren())
        if (auto* g = dynamic_cast<const common::DynamicNode*>(c.get()); g && isGarment(*g)) n += 1 + pileOf(*g);
    return n;
}

std::optional<bool> LaundryMachine::forwardLogic(common::DynamicNode& node, bool) {
    _clothNum = countClothes();
    const int pile = isGarment(node) ? pileOf(node) : 0;
    // A drop needs room for the whole pile: with 4 inside, a garment carrying two makes 7 and fits
    // (4 + 2 is below 7); with 5 inside it is refused.
    if (!isGarment(node) || _clothNum >= kSlots || pile + _clothNum >= kSlots || _doorStatus != kOpen) {
        node.setVisible(true);
        const double scale = _table.floorDropScaled ? zk::Globals::instance().KORVEL_BG_SCALE2 : 1;
        placeFloor(node, _table.floorDrop * scale);
        return std::nullopt;
    }
    // The lowest unmarked slot is taken. With slots 1 and 2 marked and two garments inside, a
    // single garment goes to slot 3, at firstSlot.y + 2 * slotStep, with z 990 + 3 = 993. The
    // default, one past the count, holds when the loop finds none; the test above keeps it within
    // 7.
    int slot = _clothNum + 1;
    for (int i = 1; i <= _clothNum + 1; ++i)
        if (!_clothLoc[static_cast<std::size_t>(i - 1)]) {
            slot = i;
            break;
        }
    _clothNum += 1 + pile;
    _clothLoc[static_cast<std::size_t>(slot - 1)] = true;
    setBasketIndex(node, slot);
    common::PlaceParams params;
    params.pos = engine::Vec2{_table.firstSlot.x, _table.firstSlot.y + _table.slotStep * (slot - 1)};
    params.z = kGarmentZ + _clothNum;
    node.placeNode(this, params);
    for (common::DynamicNode* g : pileMembers(node)) {
        g->_ignoreDetect = true;
        if (_table.wetLook) showWetLook(*g);
    }
    node.placeToNotStack();
    return true;
}

// Laundry comes out only through the open door; behind a closed one a touch goes on to
// the machine.
bool LaundryMachine::canTakeOut(const common::DynamicNode&) const { return _doorStatus == kOpen; }

void LaundryMachine::nodeTouchBegan(common::DynamicNode& node) {
    node.takeOutoNotStack();
    // Out of the drum it is an ordinary garment again.
    common::Tool::cascadeSetIgnoreDetect(node, false);
}

// --- taps ---

bool LaundryMachine::furnitureOnTouchBegan(double, double, const engine::TouchEvent&) {
    if (_touchTag) return true;
    _touchTag = true;
    // An open door starts no run, so no knob turn would clear the flag; it is released at once.
    if (_doorStatus == kOpen) _touchTag = false;
    else if (isRunning()) runStop();
    else runStart();
    return true;
}

bool LaundryMachine::renovationOnTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    const bool took = common::BaseFurniture::renovationOnTouchBegan(x, y, touches);
    if (_table.decorationStop) runStop(true);
    return took;
}

void LaundryMachine::closeRenovation() {
    common::BaseFurniture::closeRenovation();
    _ignoreTouch = false;
}

bool LaundryMachine::touchFromPart(double x, double y, const engine::TouchEvent& touches) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (root) return root->handTouchBegan(*this, x, y, touches);
    return onTouchBegan2(x, y, touches);
}

// --- the door ---

void LaundryMachine::openDoor() {
    auto steam = common::Tool::createParticle(_table.particle, this);
    steam->setPosition(getContentSize().width / 2, _table.particleY);
    steam->setLocalZOrder(kParticleZ);
    zk::soundEffect().play(_table.openSound);
    zk::soundEffect().play(kDoorSound);
    _doorStatus = kOpen;
    showDrum(false);
    for (const auto& c : getChildren())
        if (auto* g = dynamic_cast<common::DynamicNode*>(c.get()); g && isGarment(*g)) showGarment(*g);
    // isRunning is tested first because an unforced stop clicks and blinks the display even on an
    // idle machine.
    if (isRunning()) runStop();
}

void LaundryMachine::closeDoor(bool quiet) {
    if (!quiet) zk::soundEffect().play(kCloseSound);
    _doorStatus = kClosed;
    // Counted again on every closing, so the drum shows laundry only when some is inside
    // (an emptied machine's last count would still show it).
    _clothNum = countClothes();
    showDrum(_clothNum > 0);
}

void LaundryMachine::showDrum(bool show) {
    for (const auto& p : drumPictures()) p->setVisible(show);
}

// --- the run ---

void LaundryMachine::runStart() {
    // A handle still held here would be overwritten below, and its loop could then no longer be
    // stopped.
    stopLoop();
    _waterSound = zk::soundEffect().play(_table.loopSound);
    placeSound(_waterSound);
    const zk::SoundHandle loop = _waterSound;
    const double back = _table.loopBack;
    // The sound plays once up to loopEnd, then repeats the stretch from loopBack to loopEnd. The
    // callback captures only the handle and the number, by value, so it does not need the machine.
    zk::sound().setTimeCallback(loop, _table.loopEnd, [loop, back] { zk::sound().setCurrentTime(loop, back); });
    _startSound = zk::soundEffect().play(kClickSound);
    placeSound(_startSound);
    _runStatus = kRunning;
    for (std::size_t i = 0; i < 3; ++i) spinUp(i);
    startShake();
    turnKnobs(true);
    startCountdown();
    blinkDisplay(true);
}

void LaundryMachine::runStop(bool force) {
    // The countdown stops first. When showTime reaches 0, this is called from within that very
    // action; the strong pointer held there keeps the machine alive through the call.
    if (_countAct) stopAction(_countAct);
    _countAct.reset();
    stopLoop();
    if (!force) {
        _startSound = zk::soundEffect().play(kClickSound);
        placeSound(_startSound);
    }
    _runStatus = kIdle;
    for (std::size_t i = 0; i < 3; ++i) windDown(i);
    stopShake();
    turnKnobs(false);
    // A forced stop also cuts off a blink in progress, which would otherwise raise the opacity
    // again.
    if (force) {
        for (const auto& n : _nums) {
            n->stopAllActions();
            n->setOpacity(0);
        }
    } else {
        blinkDisplay(false);
    }
}

void LaundryMachine::stopLoop() {
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::kEmptySoundHandle;
}

void LaundryMachine::placeSound(zk::SoundHandle h) const {
    double x = getPositionX();
    // The sound is placed by the machine's x in the world root's space, since the parent may have
    // an offset or scale of its own; with no root or no parent, the machine's own x serves.
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode(); root && getParent())
        x = root->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())).x;
    common::Tool::setEffect(h, {x, 0}, zk::V::w_2() + 200, zk::V::w() + 400);
}

void LaundryMachine::spinUp(std::size_t i) {
    engine::Sprite* p = drumPictures()[i].get();
    Spin& s = _spins[i];
    // Either action still rotating the picture is stopped first, so a restart during the wind-down
    // does not add up two rotations. The new one eases through half a turn in 2 s, then repeats a
    // full turn each second.
    if (s.stopWashAct) p->stopAction(s.stopWashAct);
    s.stopWashAct.reset();
    if (s.washAct) p->stopAction(s.washAct);
    s.washAct = zk::A::at(p, {{"easing", "in", {"rotateBy", kSpinUpTime, 180}, kSpinRate}, {"cycle", {"rotateBy", 1, 360}}});
}

void LaundryMachine::windDown(std::size_t i) {
    engine::Sprite* p = drumPictures()[i].get();
    Spin& s = _spins[i];
    if (s.washAct) p->stopAction(s.washAct);
    s.washAct.reset();
    if (s.stopWashAct) p->stopAction(s.stopWashAct);
    s.stopWashAct = zk::A::at(p, {{"easing", "out", {"rotateBy", kWindDownTime, 180}, kSpinRate}});
}

void LaundryMachine::startShake() {
    if (_shakeAct) return;
    _shakeAct = zk::A::at(this, {{"cycle", {"rotateTo", kShakeStep, -kShakeDegrees}, {"rotateTo", kShakeStep, 0},
                                  {"rotateTo", kShakeStep, kShakeDegrees}, {"rotateTo", kShakeStep, 0}}});
}

void LaundryMachine::stopShake() {
    if (!_shakeAct) return;
    stopAction(_shakeAct);
    _shakeAct.reset();
    // The stop may fall between steps, with the machine up to 0.3 degrees off, so the upright
    // position is restored.
    setRotation(0);
}

void LaundryMachine::startCountdown() {
    if (_countAct) stopAction(_countAct);
    _seconds = kRunSeconds;
    showTime(_seconds);
    std::weak_ptr<engine::Node> self = weak_from_this();
    // 20 is shown at once, 19 after the first second, and 0 after 20 s, when showTime ends the
    // run. The test for a positive count keeps the display from passing below zero.
    _countAct = zk::A::at(this, {{"cycle", {"delay", 1}, {"fn", [self] {
                                      auto m = std::dynamic_pointer_cast<LaundryMachine>(self.lock());
                                      if (m && m->_seconds > 0) m->showTime(m->_seconds - 1);
                                  }}}});
}

void LaundryMachine::showTime(int seconds) {
    _seconds = seconds;
    // For 17 the pictures are 1 and 7; for 9 they are 0 and 9. The value has to stay between 0 and
    // 99 for both to be single digits.
    _nums[2]->setPicture(digit(seconds / 10));
    _nums[3]->setPicture(digit(seconds % 10));
    if (seconds == 0) runStop();
}

std::string LaundryMachine::shownTime() const {
    return _nums[2]->getPictureName() + " " + _nums[3]->getPictureName();
}

void LaundryMachine::blinkDisplay(bool in) {
    for (const auto& n : _nums) {
        n->stopAllActions();
        n->setScale(1);
        // Five fades take 5 x 0.1 = 0.5 s. Because their number is odd, the last one leaves the
        // digits opposite to how they began: shown after a start, hidden after a stop.
        if (in) {
            n->setOpacity(0);
            zk::A::at(n, {{"fadeIn", kBlinkStep}, {"fadeOut", kBlinkStep}, {"fadeIn", kBlinkStep}, {"fadeOut", kBlinkStep},
                          {"fadeIn", kBlinkStep}});
        } else {
            n->setOpacity(255);
            zk::A::at(n, {{"fadeOut", kBlinkStep}, {"fadeIn", kBlinkStep}, {"fadeOut", kBlinkStep}, {"fadeIn", kBlinkStep},
                          {"fadeOut", kBlinkStep}});
        }
    }
}

void LaundryMachine::turnKnobs(bool on) {
    bool knob = false;
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* k = dynamic_cast<LaundryKnob*>(c.get()); k && k->_categoryName == _table.knobCategory) {
            knob = true;
            if (on) k->pushDownButton();
            else k->pushUpButton();
        }
    if (knob) return;
    // The knob's turn is what clears the tap flag; without one the machine clears it
    // after the same time, so that it answers more than one tap.
    std::weak_ptr<engine::Node> self = weak_from_this();
    zk::A::at(this, {{"delay", kKnobTurn}, {"fn", [self] {
                          if (auto m = std::dynamic_pointer_cast<LaundryMachine>(self.lock())) m->_touchTag = false;
                      }}});
}

// --- garment look ---
// The machines hold the shared garments (common::D_clothes, category "d_clothes"): a pile
// is the garments carried on one, and the creases and wetness are its two overlays.

bool LaundryMachine::isGarment(const common::SceneObject& node) { return node._categoryName == "d_clothes"; }

int LaundryMachine::pileOf(const common::DynamicNode& garment) {
    // A thing can have the garment category without being a D_clothes; it then counts as carrying
    // nothing.
    const auto* clothes = dynamic_cast<const common::D_clothes*>(&garment);
    return clothes ? clothes->getSelfClothNum() : 0;
}

std::vector<common::DynamicNode*> LaundryMachine::pileMembers(common::DynamicNode& garment) {
    // The garment comes first, then the pile on it, depth first; a child that is not a garment
    // ends its branch.
    std::vector<common::DynamicNode*> out{&garment};
    for (const auto& c : garment.getChildren())
        if (auto* g = dynamic_cast<common::DynamicNode*>(c.get()); g && isGarment(*g))
            for (common::DynamicNode* m : pileMembers(*g)) out.push_back(m);
    return out;
}

void LaundryMachine::showWetLook(common::DynamicNode& garment) {
    auto* clothes = dynamic_cast<common::D_clothes*>(&garment);
    if (!clothes) return;
    const double w = garment.getContentSize().width;
    for (const auto& look : {clothes->_wrinkle, clothes->_water})
        if (look) {
            look->setVisible(true);
            look->setPosition(w / 2, kWetLookY);
        }
}

void LaundryMachine::showGarment(common::DynamicNode& garment) {
    if (auto* clothes = dynamic_cast<common::D_clothes*>(&garment))
        clothes->show();
    else
        garment.setVisible(true);
}

void LaundryMachine::setBasketIndex(common::DynamicNode& garment, int slot) {
    if (auto* clothes = dynamic_cast<common::D_clothes*>(&garment)) clothes->_basketIndex = slot;
}

}  // namespace korvel_diyroom
