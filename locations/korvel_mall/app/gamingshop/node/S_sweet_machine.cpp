/*
 * Runs the cabinet from coin to celebration. A coin or a seated character leads to delayLoadPopup,
 * which locks the machine, plays a short press and lets appearPopup open the game. The popup then
 * calls sweetMahcineGameOver_before, writes _score and calls sweetMahcineGameOver, whose timed
 * show ends in overSet. _isPlaying and _isTouch together form the lock, and each path out of an
 * opening has to clear them. Delayed callbacks hold the machine weakly and do nothing once it is
 * gone.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_sweet_machine.h"

#include <cmath>

#include "common/bars/RoleBar.h"
#include "common/objects/RoleNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "common/bases/SeatPlaces.h"
#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/PopupSweet.h"
#include "zk/actions/A.h"
#include "zk/files/P.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
const engine::Vec2 kSlotPos{251, 82};
const engine::Vec2 kCabinetAt{S_sweet_machine::kWidth / 2, S_sweet_machine::kHeight / 2};
constexpr double kTextTurn = -15;
constexpr double kParticleScale = 0.3;
// A stopped celebration emitter is removed once its last particles have had time to die.
constexpr double kParticleLinger = 2;
constexpr const char* kParticles[3] = {"particles/dajili.plist", "particles/jilidianzhui.plist",
                                       "particles/2sijiaoxing.plist"};
const engine::Color3 kScorePink{238, 118, 155};

// Gives null both when the node is gone and when it is of another type, so callers test the result
// before using it.
template <class T>
std::shared_ptr<T> lockAs(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<T>(w.lock());
}

// Does nothing while there is no main layer or no role bar. The flag is off from the start of an
// opening until the game is over or could not be built.
void setRoleBarAd(bool on) {
    if (Main* main = Main::current())
        if (common::RoleBar* bar = main->roleBar()) bar->_isQuitAd = on;
}
}  // namespace

// The x comes to 340 / 2 - 16 = 154, the same as the title's. The star, the score bar and the
// celebration share this point, so the score appears where the star was.
const engine::Vec2 S_sweet_machine::kShowPoint{kWidth / 2 - 16, 371};
const engine::Vec2 S_sweet_machine::kStandPoint{150, 102};
const engine::Vec2 S_sweet_machine::kTextPoint{154, 381};

void S_sweet_machine::ctor(const nlohmann::json& params) {
    common::S_slot_machine::ctor(params);
    _categoryName = "s_sweet_machine";
    _canPlaceRole = true;
    // The machine keeps its own size whatever the layout says.
    _size = 1;
    _slotType = 1;
    _slotPos = kSlotPos;
}

// Registers the machine with the main layer, both in the guide slot and as _sweetMachine.
// shared_from_this requires the node to be held by a shared_ptr already.
void S_sweet_machine::onRender() {
    common::S_slot_machine::onRender();
    if (Main* main = Main::current()) {
        auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
        main->_ohterGuideNode[kGuideSlot] = self;
        main->_sweetMachine = self;
    }
}

void S_sweet_machine::loadOther() {
    setContentSize({kWidth, kHeight});
    common::Tool::addPicture(*this, std::string(kFolder) + "main.png", kCabinetAt, -1);
    _light = common::Tool::addPicture(*this, std::string(kFolder) + "light.png", kCabinetAt, -1);
    if (Main* main = Main::current()) main->lightAction(*_light);
    loadStar();
    loadTest();
}

// A character that is already a child when the data is set up marks the stand as taken, so
// machineJudgeNode does not offer it to a second one.
void S_sweet_machine::initData() {
    for (const auto& child : getChildren())
        if (auto* node = dynamic_cast<common::DynamicNode*>(child.get()); node && node->_myType == "RoleNode") _status = 1;
}

// --- the front ---

void S_sweet_machine::loadStar() {
    // The pulse takes 0.4 s. At its smallest the star sends out a ghost that grows, fades and
    // removes itself within 0.3 s, so the ghosts do not pile up.
    _star = common::Tool::addPicture(*this, std::string(kFolder) + "star.png", kShowPoint, 1);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::cycle({{"scaleTo", 0.2, 0.9},
                  {"fn", [weak] {
                       auto self = lockAs<S_sweet_machine>(weak);
                       if (!self) return;
                       auto ghost = common::Tool::addPicture(*self, std::string(kFolder) + "star.png", kShowPoint, 1);
                       ghost->setOpacity(100);
                       zk::A::at(ghost, {{"union", {"scaleTo", 0.3, 1.2}, {"fadeTo", 0.3, 0}}, {"remove"}});
                   }},
                  {"scaleTo", 0.2, 1}})
        .at(_star);
}

// Works like the star's pulse, with the opacity moving as well. The ghost is a new sprite, so it
// needs the title's turn, and it starts at 0.95 to grow out of the shrunken title.
void S_sweet_machine::loadTest() {
    _text = common::Tool::addPicture(*this, std::string(kFolder) + "text.png", kTextPoint, 2);
    _text->setRotation(kTextTurn);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::cycle({{"union", {"scaleTo", 0.2, 0.95}, {"fadeTo", 0.2, 200}},
                  {"union", {"scaleTo", 0.2, 0.9}, {"fadeTo", 0.2, 255}},
                  {"fn", [weak] {
                       auto self = lockAs<S_sweet_machine>(weak);
                       if (!self) return;
                       auto ghost = common::Tool::addPicture(*self, std::string(kFolder) + "text.png", kTextPoint, 2);
                       ghost->setRotation(kTextTurn);
                       ghost->setScale(0.95);
                       zk::A::at(ghost, {{"union", {"scaleTo", 0.3, 1.1}, {"fadeTo", 0.3, 0}}, {"remove"}});
                   }}})
        .at(_text);
}

// Replaces a bar left from before. With no score written yet it shows 0.
void S_sweet_machine::loadScoreBar() {
    if (_scoreBar) _scoreBar->removeFromParent();
    _scoreBar = zk::create<sweet::ScoreBar>({{"imgName", "gamingshop/sweet/score/bar.png"}, {"score", _score.value_or(0)}});
    _scoreBar->setPosition(kShowPoint);
    _scoreBar->setScale(0.8);
    addChild(_scoreBar, 100);
    // The bar itself is invisible; its digits, which it does not fade, stand in pink.
    _scoreBar->setOpacity(0);
    for (const auto& digit : _scoreBar->_num)
        if (digit) digit->setColor(kScorePink);
}

// Each emitter and light replaces its predecessor, so a repeated call leaves one set. kShowPoint
// is applied in the coordinates of the node passed in, which therefore has to share the machine's
// layout.
void S_sweet_machine::encourage(engine::Node& node, double z) {
    auto particle = [&](std::size_t i) {
        if (_encouragePar[i]) _encouragePar[i]->removeFromParent();
        auto p = zk::P::newParticle(kParticles[i]);
        p->setScale(kParticleScale);
        zk::P::setParticlePositionType(*p, true);
        p->setPosition(kShowPoint);
        node.addChild(p, z);
        _encouragePar[i] = p;
    };
    particle(0);
    if (_encourageLight1) _encourageLight1->removeFromParent();
    _encourageLight1 = common::Tool::addPicture(node, "gamingshop/sweet/encourage/2.png", kShowPoint, z);
    _encourageLight1->setScale(0.2);
    _encourageLight1->setOpacity(200);
    if (_encourageLight2) _encourageLight2->removeFromParent();
    _encourageLight2 = common::Tool::addPicture(node, "gamingshop/sweet/encourage/light1.png", kShowPoint, z);
    _encourageLight2->setScale(0.5);
    zk::A::cycle({{"rotateBy", 3, 360}}).at(_encourageLight2);
    particle(1);
    particle(2);
}

// The emitters are let go at once but stay on screen for 2 s through their own delayed removal, so
// a new celebration can start beside the dying one. The lights and the score bar vanish
// immediately.
void S_sweet_machine::stopEncourage() {
    for (auto& p : _encouragePar) {
        if (!p) continue;
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get())) ps->stopSystem();
        zk::A::at(p, {{"delay", kParticleLinger}, {"remove"}});
        p.reset();
    }
    for (auto* light : {&_encourageLight1, &_encourageLight2}) {
        if (*light) (*light)->removeFromParent();
        light->reset();
    }
    if (_scoreBar) _scoreBar->removeFromParent();
    _scoreBar.reset();
}

// Clearing both flags is what makes isBusy false. The main layer's _noTouch is not touched here.
void S_sweet_machine::overSet() {
    _isTouch = false;
    _isPlaying = Play::Free;
}

// --- coins and the game ---

bool S_sweet_machine::clickSlotCoin() {
    // The busy test comes before _noTouch is set: a refused coin starts no game, so nothing would
    // follow from it to give the touches back.
    if (isBusy()) return false;
    if (Main* main = Main::current()) main->_noTouch = true;
    return common::S_slot_machine::clickSlotCoin();
}

bool S_sweet_machine::slot(common::DynamicNode& coin) {
    if (isBusy()) return false;
    if (Main* main = Main::current()) main->_noTouch = true;
    return common::S_slot_machine::slot(coin);
}

void S_sweet_machine::delayLoadPopup(double delayTime) {
    // Once an opening has begun, a second trigger, such as a coin ending just after a character
    // sat down, must not open another game.
    if (_isTouch) return;
    if (common::ZimoTool::instance().fingerNum() > 0) {
        // A coin that is in holds the machine and the scene: the game opens once the last
        // finger is lifted. A character put in the stand meanwhile opens nothing.
        if (_isPlaying != Play::Free) waitForFingers();
        return;
    }
    _isTouch = true;
    // A seated character arrives here with _isPlaying still Free, so it is set for both ways in.
    _isPlaying = Play::Playing;
    Main* main = Main::current();
    if (main) main->_noTouch = true;
    setRoleBarAd(false);
    if (main) main->instrumentsStop();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // With the default delay the popup appears after 0.2 + 0.1 + 0.1 = 0.4 s. The press swells the
    // machine to 1.03 of its size and back.
    plan(
        [weak] {
            auto self = lockAs<S_sweet_machine>(weak);
            if (!self) return;
            zk::soundEffect().play(kPressSound);
            zk::A::at(self, {{"scaleTo", kPressTime, kPressScale * self->_size},
                             {"scaleTo", kPressTime, self->_size},
                             {"fn", [weak] {
                                  if (auto machine = lockAs<S_sweet_machine>(weak)) machine->appearPopup();
                              }}});
        },
        delayTime);
}

// Looks again every 0.05 s until no finger is down. The pending test keeps it to one plan, however
// often delayLoadPopup asks.
void S_sweet_machine::waitForFingers() {
    _waitsForFingers = true;
    if (_fingerPlan.isPending()) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _fingerPlan = plan(
        [weak] {
            auto self = lockAs<S_sweet_machine>(weak);
            if (!self) return;
            // This plan has run: the next look is a new one.
            self->_fingerPlan = {};
            if (common::ZimoTool::instance().fingerNum() > 0) {
                self->waitForFingers();
                return;
            }
            self->_waitsForFingers = false;
            self->delayLoadPopup();
        },
        kFingerWait);
}

// The last step of the opening. Both early exits call overSet, since without a popup no game-over
// call would come to unlock the machine.
void S_sweet_machine::appearPopup() {
    Main* main = Main::current();
    if (!main) {
        // Nowhere to open the game: the machine does not stay locked.
        overSet();
        return;
    }
    auto popup = sweet::PopupSweet::create(std::static_pointer_cast<S_sweet_machine>(shared_from_this()));
    if (!popup) {
        // A game that could not be built (reported): the machine and the scene go on.
        main->_noTouch = false;
        setRoleBarAd(true);
        main->instrumentsRe();
        overSet();
        return;
    }
    popup->setPosition(zk::V::w_2(), zk::V::h_2());
    main->addChild(popup, kPopupZ);
    // Only a weak pointer is kept, so the machine does not keep a closed popup alive.
    _popup = popup;
}

// Undoes what the opening did to the role bar and the instruments. The star and title go now,
// which leaves the front empty for the score.
void S_sweet_machine::sweetMahcineGameOver_before() {
    for (auto* front : {&_star, &_text}) {
        if (*front) (*front)->removeFromParent();
        front->reset();
    }
    setRoleBarAd(true);
    if (Main* main = Main::current()) main->instrumentsRe();
}

// _score has to be written before this call, because loadScoreBar reads it at once. The lock stays
// on during the 1.5 s show, so coins are refused until overSet. The star and title are loaded
// again before fadeInFront, which works on those sprites.
void S_sweet_machine::sweetMahcineGameOver() {
    _popup.reset();
    encourage(*this, 50);
    loadScoreBar();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak] {
            auto self = lockAs<S_sweet_machine>(weak);
            if (!self) return;
            self->stopEncourage();
            self->loadStar();
            self->loadTest();
            self->overSet();
            self->fadeInFront();
        },
        kShowTime);
}

// The new sprites start invisible, so they come in over 1 s rather than popping up. The machine is
// already free by then and can be tapped during the fade.
void S_sweet_machine::fadeInFront() {
    for (const auto& front : {_star, _text}) {
        if (!front) continue;
        front->setOpacity(0);
        zk::A::at(front, {{"fadeTo", kFadeInTime, 255}});
    }
}

// --- drops ---

engine::Rect S_sweet_machine::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height is replaced, so the box keeps its bottom edge. A machine standing at y 100
    // gets 740 - 100 = 640 layout units, times the background scale.
    box.size.height = (kDropTop - _position.y) * zk::Globals::instance().KORVEL_BG_SCALE2;
    return box;
}

bool S_sweet_machine::machineJudgeNode(common::DynamicNode& node, bool behind) {
    // The node takes its stand scale before singleSitter judges it. When that returns null, the
    // node goes to the floor; the result is true either way.
    node.setScale(kStandScale * node._size);
    common::RoleNode* role = common::SeatPlaces::singleSitter(*this, node, _status == 0, kWidth);
    if (!role) {
        placeFloor(node, 0, behind);
        return true;
    }
    _status = 1;
    common::PlaceParams params;
    params.pos = kStandPoint;
    params.size = kStandScale * role->_size;
    params.z = 200;
    role->placeNode(this, params);
    if (Main* main = Main::current()) ++main->_playingMachineNum;
    delayLoadPopup();
    return true;
}

// Picking up a character frees the stand for the next one; other nodes leave _status alone.
void S_sweet_machine::roleTouchBegan(common::DynamicNode& node) {
    if (node.isRole()) _status = 0;
}

// --- touches ---

bool S_sweet_machine::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    // The move flag is cleared for each touch, or an earlier drag would stop the next tap from
    // counting.
    _beganPos = {x, y};
    _isMove = false;
    if (Main* main = Main::current()) main->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_sweet_machine::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    // Only the horizontal distance counts, and exactly 5 is still a tap: from x 200, 205 passes
    // and 206 is a move. Once set, the flag holds for the rest of the touch, even if the finger
    // comes back.
    if (std::abs(x - _beganPos.x) <= kTapSlop) return;
    _isMove = true;
    if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
}

void S_sweet_machine::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    // The main layer was told of the beginning, so it hears of the end before the tests below can
    // return.
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
    if (_isTouch || common::ZimoTool::instance().fingerNum() > 0 || _isMove) return;
    clickSlotCoin();
}

}  // namespace korvel_mall::gamingshop
