/*
 * Drives a game as a chain of planned steps: startGame sets the pace, and generateMole plans
 * spawnStep, which fills one empty hole and plans the next step. A mole lives by its own action
 * sequence, begun in moleAppear and replaced by moleBeAttack when a touch hits it, while _holeInfo
 * tells which holes are taken. Hits shorten _curInterval; gameOver empties the holes and blinks
 * the lights before the score goes back to zero. Planned calls and action callbacks hold weak
 * pointers and test them, since the machine or a mole may be gone by then.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_mole_attack_machine.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/geometry/PT.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {

// Entry i is hole i + 1. The z values weave the moles between the masks added in initData: holes 1
// and 2 (800) lie under mask1 and mask2 (1000), while holes 3 to 5 (1200) lie over those two but
// under mask3 (1400).
const std::array<S_mole_attack_machine::Hole, 5> S_mole_attack_machine::kHoles = {
    Hole{{108, 144.1}, 800}, {{233.1, 144.1}, 800}, {{174.5, 110}, 1200}, {{108, 82}, 1200}, {{233.8, 82}, 1200}};

namespace {
const engine::Vec2 kSlotPos{106, 44};
const engine::Vec2 kStartLightAt{173, 154.92};
// Scales of the stencil that lets the top light through: startGame grows it to the open one,
// gameOver shrinks it to the shut one.
constexpr double kStencilOpen = 3;
constexpr double kStencilShut = 0.1;
// Stage 1 to 3: first spawn interval and stay time, and the shortest game time.
constexpr double kStageTimes[] = {2, 1.5, 1};

std::shared_ptr<engine::Sprite> picture(engine::Node& parent, const std::string& name, const engine::Vec2& at,
                                        double z) {
    return common::Tool::addPicture(parent, std::string(S_mole_attack_machine::kFolder) + name, at, z);
}

// Gives null both when the node is gone and when it is not a T, so callers need a single test.
template <class T>
std::shared_ptr<T> lockAs(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<T>(w.lock());
}
}  // namespace

void S_mole_attack_machine::ctor(const nlohmann::json& params) {
    S_baseScore_machine::ctor(params);
    _categoryName = "s_mole_attack_machine";
    _imgName = std::string(kFolder) + "base.png";
    _slotPos = kSlotPos;
}

void S_mole_attack_machine::loadOther() {
    // Noted before any game runs: moleBeAttack brings the machine back to this scale after a hit.
    _restScale = getScaleX();
    for (std::size_t i = 0; i < kHoles.size(); ++i) {
        // The tap area stands above the hole's point, where the risen mole is. Hole 1 at (108,
        // 144.1) gets x from 82 to 135 and y from 164.1 to 244.1.
        const engine::Vec2 p = kHoles[i].point;
        _touchHelpRectList[i] = engine::Rect(p.x - 26, p.y + 20, 53, 80);
    }
    loadProgress(std::string(kFolder) + "progress.png", {170.66, 304.9});
    // Keeps the bar over both of its backgrounds, which initData adds at 8 and 10.
    _progress->setLocalZOrder(11);
    loadScore({188.75, 239.21}, {156.29, 239.21}, {251, 140, 249});
}

void S_mole_attack_machine::initData() {
    _scoreBase = picture(*this, "score_base.png", {175.56, 249.68}, 50);
    _scoreBase->setOpacity(0);
    picture(*this, "mask1.png", {107.41, 166.83}, 1000);
    picture(*this, "mask2.png", {235, 166}, 1000);
    picture(*this, "mask3.png", {169, 119.5}, 1400);
    picture(*this, "shadow.png", {173.33, 66.4}, -1);
    const std::pair<int, double> lights[] = {{1, 1400}, {2, 100}, {3, 1001}, {3, 1001}};
    _startLightList.clear();
    for (const auto& [n, z] : lights) {
        // The lights stay at opacity 0 until startLightLightUp shows them. Their z values matter:
        // light 2 at 100 is behind the moles, light 3 at 1001 just over mask1 and mask2.
        auto light = picture(*this, "light_start" + std::to_string(n) + ".png", kStartLightAt, z);
        light->setOpacity(0);
        _startLightList.push_back(light);
    }
    picture(*this, "progressbase.png", {170.15, 305}, 8)->setScaleY(0.96);
    _progressBase = picture(*this, "progress2.png", {170.66, 304.9}, 10);
    _progressBase->setOpacity(0);
    _light = picture(*this, "light.png", {176.84, 326.85}, 50);
    _light->setOpacity(0);
    _stencil = engine::Sprite::create(std::string(kFolder) + "toplight/mask.png");
    _stencil->setAnchorPoint({0.5, 0});
    _stencil->setPosition({174.41, 214.75});
    _stencil->setScale(kStencilShut);
    // The top light is a child of the clip, so it shows just where the stencil covers it. Scaling
    // the stencil therefore opens and shuts the beam without touching the picture, and the anchor
    // at its foot makes it grow upward.
    _clip = engine::ClippingNode::create(_stencil);
    _clip->setAlphaThreshold(0);
    _clip->setInverted(false);
    addChild(_clip, 2);
    picture(*_clip, "toplight.png", {174.41, 284.75}, 0);
    // Small things restored into the drawer take no drops either.
    for (const auto& child : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(child.get()); item && item->isItem()) setIgnoreDetct(*item);
}

void S_mole_attack_machine::onEnterTransitionFinish() {
    S_baseScore_machine::onEnterTransitionFinish();
    if (Main* main = Main::current()) {
        auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
        main->_moleAttackMachine = self;
        main->_ohterGuideNode[1] = self;
    }
}

// --- the game ---

void S_mole_attack_machine::initLevel() {
    // The clamp keeps the table index valid whatever _stage holds. Stage 1 starts with 2 for both
    // times, stage 3 with 1; later hits shorten the interval alone, so moles stay up equally long
    // through the whole game.
    const double t = kStageTimes[std::clamp(_stage, 1, 3) - 1];
    _curInterval = t;
    _curStayTime = t;
}

// A step that would pass below kMinInterval is dropped whole. From 1 in stage 3 it takes about 35
// hits to get down to 0.3. The new value counts from the next planned step; a wait already under
// way keeps its length.
void S_mole_attack_machine::levelUp() {
    const double next = _curInterval - kIntervalStep;
    if (next >= kMinInterval) _curInterval = next;
}

void S_mole_attack_machine::startGame() {
    // The new number makes any spawn step still planned for an earlier game quit, so two chains
    // never feed the holes together. It must change before generateMole captures it.
    ++_game;
    _stage = zk::N::random(1, 3);
    initLevel();
    if (_stencil) {
        // The closing scale of the last game may still be running and would pull against the
        // opening one.
        _stencil->stopAllActions();
        zk::A::at(_stencil, {{"easing", "sineIn", {"scaleTo", 1.2, kStencilOpen}}});
    }
    if (_light) {
        _light->stopAllActions();
        zk::A::at(_light, {{"fadeIn", 0.5}});
    }
    // Harder stages are shorter: stage 1 gives 50 to 59, stage 3 gives 30 to 39.
    const double gameTime = 60 - 10.0 * _stage + zk::N::random(0, 9);
    sorceInit();
    generateMole();
    startLightLightUp();
    startTimer(gameTime);
}

void S_mole_attack_machine::generateMole() {
    // Captured by value, so the planned step can tell whether its game is still the present one.
    // The delay is read at planning time, which is how levelUp takes effect from one mole to the
    // next.
    const int game = _game;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak, game] {
            if (auto self = lockAs<S_mole_attack_machine>(weak)) self->spawnStep(game);
        },
        _curInterval);
}

// One link of the spawn chain. It plans the next link even when all holes are full or loadMole
// refuses during the settlement; the test below is what ends the chain.
void S_mole_attack_machine::spawnStep(int game) {
    // A chain ends once its game is over: its settlement has ended or another game began.
    if (game != _game || _isPlaying == Play::Free) return;
    std::vector<int> empty;
    for (std::size_t i = 0; i < _holeInfo.size(); ++i)
        if (!_holeInfo[i]) empty.push_back(static_cast<int>(i + 1));
    // The empty test must come first: size() - 1 on an empty list would wrap to a huge unsigned
    // number.
    if (!empty.empty()) loadMole(empty[static_cast<std::size_t>(zk::N::random<std::size_t>(0, empty.size() - 1))]);
    generateMole();
}

// A sweet machine that is not registered, already destroyed or cleaned up counts as not busy, and
// so does a missing main layer.
bool S_mole_attack_machine::sweetMachineBusy() const {
    Main* main = Main::current();
    if (!main) return false;
    auto sweet = std::dynamic_pointer_cast<common::S_slot_machine>(main->_sweetMachine.lock());
    return sweet && !sweet->isCleanedUp() && sweet->_isPlaying != Play::Free;
}

void S_mole_attack_machine::loadMole(int hole) {
    // The range is tested before the cast below, where hole 0 would wrap to a huge index. Refusing
    // during the settlement keeps the holes empty once gameOver has cleared them.
    if (_isSettlement || hole < 1 || hole > 5) return;
    const auto i = static_cast<std::size_t>(hole - 1);
    if (_holeInfo[i]) return;
    auto mole = std::make_shared<Mole>();
    mole->_moleType = zk::N::random(1, 2);
    mole->_posIndex = hole;
    mole->setPicture(std::string(kFolder) + "mole" + std::to_string(mole->_moleType) + "/1.png");
    mole->setAnchorPoint({0.5, 0});
    mole->setPosition(kHoles[i].point);
    // Starts squashed on its bottom anchor; moleAppear stretches it to full height while it rises.
    mole->setScaleY(0.4);
    addChild(mole, kHoles[i].z);
    // From here the hole counts as taken, until moleDisappear or gameOver empties the slot.
    _holeInfo[i] = mole;
    moleAppear(mole);
}

void S_mole_attack_machine::moleAppear(const MolePtr& mole) {
    // How far the mole climbs: a picture 100 high gives 10 + 26.5 = 36.5. The way down uses the
    // same distance in two halves, so the mole ends where it began.
    const double rise = mole->getContentSize().height / 10 + 26.5;
    if (!sweetMachineBusy()) {
        const zk::SoundHandle h = zk::soundEffect().play(kPopSound);
        common::Tool::setEffect(static_cast<int>(h), {getPositionX(), 0}, zk::V::w_2() + 200, zk::V::w() + 400);
    }
    // The mole's own actions keep these callbacks, so a strong pointer to the mole in them would
    // make it hold itself alive.
    std::weak_ptr<Mole> weakMole = mole;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(mole, {{"union", {"easing", "sineIn", {"moveBy", 0.2, engine::Vec2{0, rise}}},
                      {"easing", "sineIn", {"scaleTo", 0.2, 1}}},
                     {"fn", [weakMole] {
                          // The mole can be hit from here, once fully risen, until the callback
                          // halfway down clears the flag.
                          if (auto m = weakMole.lock()) {
                              common::ActionFn::slowAction2(*m, 0.1, 1.2);
                              m->_canAttack = true;
                          }
                      }},
                     {"delay", _curStayTime},
                     {"easing", "sineIn", {"moveBy", 0.05, engine::Vec2{0, -rise / 2}}},
                     {"fn", [weakMole] {
                          if (auto m = weakMole.lock()) m->_canAttack = false;
                      }},
                     {"union", {"moveBy", 0.05, engine::Vec2{0, -rise / 2}}, {"scaleTo", 0.05, 1, 0.6}},
                     {"fn", [weak, weakMole] {
                          auto self = lockAs<S_mole_attack_machine>(weak);
                          if (auto m = weakMole.lock(); self && m) self->moleDisappear(m);
                      }}});
}

void S_mole_attack_machine::moleDisappear(const MolePtr& mole) {
    const auto i = static_cast<std::size_t>(mole->_posIndex - 1);
    // Empties the slot just when it still holds this mole, so a newer mole in the same hole is
    // never dropped by an older one's ending.
    if (i < _holeInfo.size() && _holeInfo[i] == mole) _holeInfo[i].reset();
    mole->removeFromParent();
}

void S_mole_attack_machine::moleBeAttack(const MolePtr& mole, double delay) {
    // This also cancels the rest of the moleAppear sequence with its call of moleDisappear, so the
    // new sequence has to free the hole itself. Clearing _canAttack next keeps a second tap from
    // scoring the same mole again.
    mole->stopAllActions();
    mole->_canAttack = false;
    std::weak_ptr<Mole> weakMole = mole;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    const engine::Vec2 home = kHoles[static_cast<std::size_t>(mole->_posIndex - 1)].point;
    // The hit lands after the delay, 0.05 by default, then the mole stays 0.3 and sinks in 0.05.
    // For these 0.4 seconds its hole remains taken.
    zk::A::at(mole, {{"delay", delay},
                     {"fn", [weak, weakMole] {
                          auto self = lockAs<S_mole_attack_machine>(weak);
                          auto m = weakMole.lock();
                          if (!self || !m) return;
                          common::ActionFn::slowAction2(*self, 0.1, -0.2);
                          self->attackSuccessEvent(m);
                          common::ActionFn::slowAction2(*m, 0.1, -3.2);
                      }},
                     {"delay", 0.3},
                     {"union", {"easing", "sineIn", {"moveTo", 0.05, home}}, {"scaleTo", 0.05, 1, 0.6}},
                     {"fn", [weak, weakMole] {
                          auto self = lockAs<S_mole_attack_machine>(weak);
                          auto m = weakMole.lock();
                          if (!self || !m) return;
                          // Scales to a fixed value and not by a factor, so quick hits in a row do
                          // not add up to a lasting change of size.
                          zk::A::at(self.get(), {{"scaleTo", 0.5, self->_restScale}});
                          self->moleDisappear(m);
                      }}});
}

void S_mole_attack_machine::attackSuccessEvent(const MolePtr& mole) {
    zk::soundEffect().play(mole->_moleType == 1 ? kHitSound1 : kHitSound2);
    levelUp();
    addSorce();
    mole->setPicture(std::string(kFolder) + "mole" + std::to_string(mole->_moleType) + "/attack.png");
    // A child of the mole, placed in the mole's own units: it follows the mole down and goes with
    // it if the mole is removed first.
    auto dizzy = picture(*mole, "dizzy_effect/1.png", {mole->getContentSize().width / 2, 50}, 50);
    zk::A::at(dizzy, {{"cycle", {"image", std::string(kFolder) + "dizzy_effect/", 3, 0.06}, 2}, {"remove"}});
}

void S_mole_attack_machine::addSorce(int value, double time) {
    // Points count during play alone, so nothing is added while the settlement fades the score
    // out.
    if (_isSettlement || _isPlaying == Play::Free) return;
    textAddSorce(value, time);
}

void S_mole_attack_machine::startLightLightUp() {
    auto flash = picture(*this, "light_start2.png", kStartLightAt, 300);
    flash->setOpacity(100);
    zk::A::at(flash, {{"fadeIn", 0.1}, {"union", {"fadeTo", 0.22, 100}, {"scaleTo", 0.22, 1.03}}, {"scaleTo", 0.1, 1},
                      {"remove"}});
    for (const auto& light : _startLightList) {
        // A fade left over from startLightClose or from the blinking would otherwise take the
        // light down again after it is set to full.
        light->stopAllActions();
        light->setOpacity(255);
    }
}

void S_mole_attack_machine::startLightClose() {
    for (const auto& light : _startLightList) zk::A::at(light, {{"fadeOut", 0.2}});
}

void S_mole_attack_machine::gameOver() {
    zk::soundEffect().play(kOverSound);
    gameOverGeneralEvent();
    // Marks the settlement first, so loadMole puts nothing new into the holes emptied below.
    scoreReset();
    if (_stencil) {
        _stencil->stopAllActions();
        zk::A::at(_stencil, {{"easing", "sineOut", {"scaleTo", 1.0, kStencilShut}}});
    }
    for (auto& slot : _holeInfo) {
        if (!slot) continue;
        // The slot is freed at once, while the parent still owns the sprite until its own sequence
        // has sunk and removed it.
        MolePtr mole = slot;
        slot.reset();
        // Drops the mole's pending callbacks: a tap whose hit has not landed yet no longer scores,
        // and moleDisappear is not called for it.
        mole->stopAllActions();
        mole->_canAttack = false;
        const engine::Vec2 home = kHoles[static_cast<std::size_t>(mole->_posIndex - 1)].point;
        zk::A::at(mole, {{"union", {"easing", "sineIn", {"moveTo", 0.05, home}}, {"scaleTo", 0.05, 1, 0.6}},
                         {"remove"}});
    }
}

void S_mole_attack_machine::scoreReset() {
    _isSettlement = true;
    if (_progressBase) _progressBase->setOpacity(255);
    scoreFadeOut();
    // The order matters: dataClear acts for index 0, so _scoreBase has to stay first. An empty
    // entry is skipped in the loop without shifting the indexes of the others.
    std::vector<std::shared_ptr<engine::Sprite>> blinking{_scoreBase, _light, _progressBase};
    blinking.insert(blinking.end(), _startLightList.begin(), _startLightList.end());
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t i = 0; i < blinking.size(); ++i) {
        if (!blinking[i]) continue;
        const int index = static_cast<int>(i);
        blinkThrice(*blinking[i], [weak, index] {
            if (auto self = lockAs<S_mole_attack_machine>(weak))
                self->plan(
                    [weak, index] {
                        if (auto s = lockAs<S_mole_attack_machine>(weak)) s->dataClear(index);
                    },
                    0.1);
        });
    }
}

// Called once for each sprite that has blinked, up to seven times in a settlement. Acting on one
// index clears the score and fades the start lights a single time.
void S_mole_attack_machine::dataClear(int index) {
    if (index != 0) return;
    _sorce = 0;
    startLightClose();
}

int S_mole_attack_machine::holeAt(const engine::Vec2& p) const {
    // Areas of a back and a front hole overlap, and the lower number wins: (108, 170) lies in
    // those of holes 1 and 4 and gives 1.
    for (std::size_t i = 0; i < _touchHelpRectList.size(); ++i)
        if (zk::PT::inRect(p, _touchHelpRectList[i])) return static_cast<int>(i + 1);
    return 0;
}

// --- the drawer ---

bool S_mole_attack_machine::machineJudgeNode(common::DynamicNode& node, bool) {
    engine::Vec2 p = referencePoint(node, true);
    // judgeDynamicNode stands last because it changes things: it marks the node and moves p into
    // the drawer. Whatever fails a test goes to the floor, so the drop counts as handled either
    // way.
    if (node.isItem() && p.x > 132 && p.x < 284 && p.y < kDrawerHeight && judgeDynamicNode(node, p)) {
        placeBottomAt(node, p);
        return true;
    }
    node.placeFloor();
    return true;
}

bool S_mole_attack_machine::judgeDynamicNode(common::DynamicNode& node, engine::Vec2& p) {
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    // Too tall a node, or one that carries others, is refused before anything about it is changed.
    if (box.height >= kDrawerHeight || common::ZimoTool::instance().getNodeChildNum(node) > 0) return false;
    // Lasts until the item is picked up again, when nodeTouchBegan clears the mark.
    setIgnoreDetct(node);
    const double w = referenceWidth(node, true);
    // Half the width is kept free on each side, so the whole item stays inside: one 40 wide may
    // stand from x 160 to 256, with y from 10 to 22.
    common::Tool::limitNodePos(p, 140 + w / 2, 276 - w / 2, 10.0, 22.0);
    return true;
}

// --- touches ---

bool S_mole_attack_machine::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    // All three are reset for each touch, as the move and end handlers decide by them whose touch
    // it is.
    _startPos = {x, y};
    _canDrag = false;
    _signTouch.reset();
    Main* main = Main::current();
    if (_isPlaying != Play::Free) {
        // Hole numbers start at 1, so 0 reads as no hole. The layer below is told of the touch
        // whether or not a mole was hit.
        if (int hole = holeAt(convertToNodeSpace({x, y}))) {
            MolePtr mole = _holeInfo[static_cast<std::size_t>(hole - 1)];
            if (mole && mole->_canAttack) moleBeAttack(mole);
        }
    } else if (!isOpaqueAt({x, y})) {
        // A touch through the idle machine's clear pixels belongs to the neon sign behind
        // it. The machine keeps the finger and passes the sign its moves and end, so the
        // sign gets the touch once and is not offered it again by the touch walk.
        auto sign = main ? main->_lightBoard2.lock() : nullptr;
        common::WorldRoot* root = common::ZimoTool::instance().rootNode();
        if (!sign || sign->isCleanedUp() || !root) return false;
        if (!root->handTouchBegan(*sign, x, y, touches)) _signTouch = sign;
        return true;
    }
    if (main) main->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_mole_attack_machine::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (auto sign = _signTouch.lock()) {
        sign->onTouchMoved2(x, y, touches);
        return;
    }
    // Once set, it stays set for the touch, even if the finger comes back. From (0, 0) a move to
    // (18, 24) is exactly 30 away and already counts as a drag.
    if (!_canDrag && zk::PT::distance(_startPos, {x, y}) >= kDragDistance) _canDrag = true;
    if (_canDrag)
        if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
}

void S_mole_attack_machine::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (auto sign = _signTouch.lock()) {
        // Forgotten before the call, so the sign gets one end per touch; the local pointer keeps
        // it alive meanwhile.
        _signTouch.reset();
        sign->onTouchEnded2(x, y, touches);
        return;
    }
    // A touch that never became a drag is a click for a coin.
    if (!_canDrag) clickSlotCoin();
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_mall::gamingshop
