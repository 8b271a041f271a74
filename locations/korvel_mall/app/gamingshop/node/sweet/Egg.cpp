/*
 * Plays the bonus round as a chain of timed actions on one sprite. Entering the scene starts the
 * forming effects; the last step of eggFitScale opens _touchLock, and from then on eggTouchEffect
 * sends an accepted swipe either to scaleEffect and crack or to bomb. bomb stops what the egg is
 * running and plans the points and the planet's leaving. Three locks decide which swipes count:
 * _touchLock while forming, _scaleEffectLock during a hit's pulse, _bombLock after the burst.
 * Lights and candies are added to the egg's parent, so these effects need the egg to be in the
 * scene.
 */
#include "locations/korvel_mall/app/gamingshop/node/sweet/Egg.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "common/tool/GuideTool.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/MainStar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Sweet.h"
#include "zk/actions/A.h"
#include "zk/files/P.h"
#include "zk/random/N.h"
#include "zk/random/T.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop::sweet {
namespace {
// Gives nullptr when the node is gone or is not a T. The delayed callbacks capture weak pointers
// and test this result, so a pending action neither keeps the egg alive nor touches a dead one.
template <class T>
std::shared_ptr<T> lockAs(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<T>(w.lock());
}
// Draws a whole number but returns a double, so that rnd(50, 70) / 100 gives 0.55 for 55 and not
// the 0 of an integer division.
double rnd(int a, int b) { return static_cast<double>(zk::N::random(a, b)); }
}  // namespace

std::shared_ptr<Egg> Egg::create(const std::weak_ptr<SweetGame>& popup) {
    auto egg = zk::create<Egg>();
    egg->_popup = popup;
    return egg;
}

engine::Vec2 Egg::middle() { return {zk::V::w() / 2, zk::V::h() / 2}; }

void Egg::onRender() {
    zk::Class<engine::Sprite>::onRender();
    setPicture(std::string(kFolder) + "rotation_1.png");
    setOpacity(0);
    _roAct1 = zk::A::cycle({{"image", std::string(kFolder) + "rotation_", 16, 0.08}}).at(this);
    _roAct2 = zk::A::cycle({{"moveBy", 1, engine::Vec2{0, -5}}, {"moveBy", 1, engine::Vec2{0, 5}}}).at(this);
    zk::A::at(this, {{"fadeTo", 2, 255}});
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Steps _flame at the same 0.08 pace as the turning pictures, so that eggScaleFadeOut can pick
    // a matching one. The value runs from 1 to 15 and then returns to 1, which keeps _flame + 1
    // between 2 and 16.
    zk::A::cycle({{"fn", [weak] {
                      if (auto self = lockAs<Egg>(weak)) self->_flame = self->_flame + 1 >= 16 ? 1 : self->_flame + 1;
                  }},
                  {"delay", 0.08}})
        .at(this);
}

void Egg::onEnterTransitionFinish() {
    zk::Class<engine::Sprite>::onEnterTransitionFinish();
    engine::Node* parent = getParent();
    if (!parent) return;
    manySweetJumpMid();
    eggFitScale();
    loadUnderLight();
    auto p = common::Tool::createParticle("game_huiju", parent);
    p->setLocalZOrder(1000);
    p->setPosition(middle());
    zk::soundEffect().play(kFormSound);
    // The handle is kept because bomb has to stop this sound when the egg bursts.
    _sfx26110049 = zk::soundEffect().play(kTurnSound);
}

// Adds a picture one layer below the egg, at the screen's middle. It is a sibling and not a child,
// so the egg's own scaling and fading leave it alone. The parent is not tested here: callers must
// have checked it.
std::shared_ptr<engine::Sprite> Egg::behind(const std::string& picture) {
    auto s = engine::Sprite::create(std::string(kFolder) + picture);
    s->setPosition(middle());
    getParent()->addChild(s, getLocalZOrder() - 1);
    return s;
}

// Makes a loose candy for show: a random kind with its bubble hidden, added to the parent without
// being put in the popup's _sweet list as launchSweet does. The caller places it, moves it and
// ends its action with a remove. A parent must exist.
std::shared_ptr<engine::Sprite> Egg::candy(double z) {
    const int kind = zk::N::random(1, 8);
    auto s = Sweet::create(kind, _popup);
    if (s->_bubble) s->_bubble->setVisible(false);
    getParent()->addChild(s, z);
    return s;
}

void Egg::manySweetJumpMid() {
    std::vector<int> order(kFormingCandies);
    std::iota(order.begin(), order.end(), 1);
    // Shuffling the numbers 1 to 20 gives each edge exactly five candies while mixing the order in
    // which the edges send them: 1 to 5 come from the top, 6 to 10 from the bottom, 11 to 15 from
    // the left, the rest from the right.
    zk::T::shuffle(order);
    const double w = zk::V::w(), h = zk::V::h();
    for (int i = 1; i <= kFormingCandies; ++i) {
        const int o = order[static_cast<std::size_t>(i - 1)];
        engine::Vec2 start;
        if (o <= 5) start = {rnd(0, static_cast<int>(w)), h + 100};
        else if (o <= 10) start = {rnd(0, static_cast<int>(w)), -100};
        else if (o <= 15) start = {-100, rnd(0, static_cast<int>(h))};
        else start = {w + 100, rnd(0, static_cast<int>(h))};
        const engine::Vec2 end = middle() + engine::Vec2{rnd(-40, 40), rnd(-50, 50)};
        auto s = candy(100);
        s->setPosition(start);
        // Candy i sets off after i * 0.1 seconds and lands half a second later, so the last of the
        // twenty leaves at 2.0 and lands at 2.5.
        zk::A::at(s, {{"delay", i * 0.1},
                      {"union", {"scaleTo", 0.8, 0.5}, {"jumpTo", 0.5, end, 100, 1}},
                      {"scaleTo", 0.1, 0.7},
                      {"scaleTo", 0.2, 0.5}});
        // This second list runs beside the first. Its extra 0.6 covers the 0.5 flight and the 0.1
        // swell, so the fade begins with the final shrink. Removal comes 0.9 after the start, when
        // the first list, 0.8 long, is done.
        zk::A::at(s, {{"delay", i * 0.1 + 0.6}, {"fadeTo", 0.3, 0}, {"remove"}});
    }
}

// Six pulses of 0.2 + 0.2 seconds make 2.4, the length given by kFormTime; PopupSweet::loadEgg
// counts on that value for its self-burst, so the two must change together. Each peak leaves a
// fading ghost, and the final step opens the egg to swipes.
void Egg::eggFitScale() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::Step::List steps;
    for (int n = 0; n < 6; ++n) {
        steps.push_back({"scaleTo", 0.2, 1.25});
        steps.push_back({"fn", [weak] {
                             if (auto self = lockAs<Egg>(weak)) self->eggScaleFadeOut();
                         }});
        steps.push_back({"scaleTo", 0.2, 1.2});
    }
    steps.push_back({"fn", [weak] {
                         auto self = lockAs<Egg>(weak);
                         // An egg that has already burst must not get its touches, halo and colour
                         // back. The parent test also covers the helpers below, which add their
                         // pictures to it.
                         if (!self || !self->getParent() || self->_bombLock) return;
                         self->_touchLock = false;
                         for (const char* name : {"game_egg1", "game_egg2"}) {
                             auto p = common::Tool::createParticle(name, self->getParent());
                             p->setLocalZOrder(1000);
                             p->setPosition(self->getPosition());
                         }
                         self->addHaloAction();
                         self->loadColour();
                         self->showHand();
                     }});
    zk::A::at(this, std::move(steps));
}

void Egg::showHand() {
    if (!getParent()) return;
    const zk::Globals& g = zk::Globals::instance();
    common::GuideTool::loadHandGuide(*getParent(), {333 + g.X_OFFSET, 270 + g.Y_OFFSET},
                                     {633 + g.X_OFFSET, 270 + g.Y_OFFSET}, 3);
}

// Leaves a copy of the current picture that swells and fades over the egg. Called at a pulse's
// peak of 1.25, it grows to 1.25 * 1.2 = 1.5 before it is removed.
void Egg::eggScaleFadeOut() {
    if (!getParent()) return;
    auto ghost = engine::Sprite::create(std::string(kFolder) + "rotation_" + std::to_string(_flame + 1) + ".png");
    ghost->setPosition(getPosition());
    ghost->setScale(getScaleX());
    ghost->setOpacity(getOpacity());
    getParent()->addChild(ghost, getLocalZOrder() + 1);
    zk::A::at(ghost, {{"union", {"scaleTo", 0.3, getScaleX() * 1.2}, {"fadeTo", 0.3, 0}}, {"remove"}});
}

// The light lives for 3.3 seconds: 0.5 of waiting, 0.3 to appear, five flickers of 0.4 and 0.5 to
// grow and vanish. It removes itself, so no member holds it.
void Egg::loadUnderLight() {
    auto light = behind("light1.png");
    light->setScale(0);
    light->setOpacity(0);
    zk::Step::List steps = {{"delay", 0.5}, {"union", {"scaleTo", 0.3, 1}, {"fadeTo", 0.3, 50}}};
    for (int n = 0; n < 5; ++n) {
        steps.push_back({"fadeTo", 0.1, 200});
        steps.push_back({"delay", 0.1});
        steps.push_back({"fadeTo", 0.2, 100});
    }
    steps.push_back({"union", {"easing", "in", {"scaleTo", 0.5, 2}, 1}, {"easing", "in", {"fadeTo", 0.5, 0}, 1}});
    steps.push_back({"remove"});
    zk::A::at(light, std::move(steps));
}

void Egg::addHaloAction() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // A new set starts every 3 seconds. The ring lasts 1 + 1 + 1 = 3, so one ends as the next
    // begins, and the latest light, delayed by 1, is gone after 2.5. The cycle runs on the egg, so
    // bomb's stopAllActions ends it.
    _haloAct = zk::A::cycle({{"fn", [weak] {
                                 auto self = lockAs<Egg>(weak);
                                 if (!self || !self->getParent()) return;
                                 auto ring = self->behind("circle.png");
                                 ring->setOpacity(0);
                                 ring->setScale(0);
                                 zk::A::at(ring, {{"union", {"fadeIn", 1}, {"scaleTo", 1, 1.3}},
                                                  {"delay", 1},
                                                  {"fadeOut", 1},
                                                  {"remove"}});
                                 for (double d : {0.0, 0.5, 1.0}) {
                                     auto light = self->behind("light.png");
                                     light->setScale(0);
                                     zk::A::at(light, {{"delay", d},
                                                       {"union", {"scaleTo", 1.5, 1.3}, {"fadeOut", 1.5}},
                                                       {"remove"}});
                                 }
                             }},
                             {"delay", 3}})
                   .at(this);
}

// The glow turns 90 degrees per half second, a full turn in 2 seconds, and has no end of its own.
// It is kept in _colour so that bomb can remove it.
void Egg::loadColour() {
    _colour = behind("light2.png");
    _colour->setScale(1.5);
    _colour->setOpacity(0);
    zk::A::cycle({{"rotateBy", 0.5, 90}}).at(_colour);
    zk::A::at(_colour, {{"fadeTo", 0.5, 255}});
}

void Egg::eggTouchEffect() {
    if (_bombLock) {
        if (getParent()) common::GuideTool::removeHand(*getParent());
        return;
    }
    // Swipes made while the egg forms, or during the pulse of the last hit, are dropped and not
    // saved for later.
    if (_touchLock || _scaleEffectLock) return;
    if (getParent()) common::GuideTool::removeHand(*getParent());
    // The count is tested before scaleEffect raises it: the eighth hit arrives with 7 and still
    // cracks the egg, the ninth arrives with 8 and bursts it. scaleEffect must come before crack,
    // which picks its picture by the new count.
    if (_touchCount < kCountedSwipes) {
        scaleEffect();
        crack();
    } else {
        bomb();
    }
}

void Egg::scaleEffect() {
    _scaleEffectLock = true;
    ++_touchCount;
    if (auto popup = _popup.lock(); popup && popup->_scoreBar) popup->_scoreBar->add();
    zk::soundEffect().play(kHitSound);
    starPar();
    if (getParent()) common::GuideTool::removeHand(*getParent());
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The pulse takes 0.08 + 0.1 = 0.18 seconds, the value of kPulseTime, and the lock opens at
    // its end. It settles at 1.2, the size at which the forming pulses left the egg.
    zk::A::at(this, {{"scaleTo", 0.08, 1.4},
                     {"scaleTo", 0.1, 1.2},
                     {"fn", [weak] {
                          auto self = lockAs<Egg>(weak);
                          if (!self) return;
                          self->_scaleEffectLock = false;
                          if (!self->_bombLock) self->showHand();
                      }}});
}

// _starPar holds back further bursts of stars for one second, so quick hits share one particle
// effect.
void Egg::starPar() {
    if (_starPar || !getParent()) return;
    _starPar = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak] {
            if (auto self = lockAs<Egg>(weak)) self->_starPar = false;
        },
        1);
    auto stars = zk::P::newParticle("particles/yqjl.plist");
    stars->setAutoRemoveOnFinish(true);
    stars->setPosition(middle());
    getParent()->addChild(stars, getLocalZOrder() - 1);
}

void Egg::crack() {
    // Hits 6, 7 and 8 all show crack_6. The count is at least 1 here, because scaleEffect has
    // already run.
    const int n = std::min(_touchCount, kCracks);
    const std::string picture = std::string(kFolder) + "crack_" + std::to_string(n) + ".png";
    if (!_crack) {
        // The crack is a child of the egg, so it follows the pulses; later hits swap its picture
        // instead of stacking new sprites.
        _crack = common::Tool::addPicture(*this, picture, {getContentSize().width / 2, getContentSize().height / 2});
    } else {
        _crack->setPicture(picture);
    }
}

// Both the ninth swipe and the popup's self-burst can lead here, and _bombLock lets the first one
// through. The lock is set before anything else, so no later swipe can add a hit.
void Egg::bomb() {
    if (_bombLock) return;
    _bombLock = true;
    const zk::Globals& g = zk::Globals::instance();
    // This must come before the burst pictures are started, or it would stop them too. It may also
    // cut off a fade or a pulse, which is why the opacity is set to full afterwards.
    stopAllActions();
    setPosition({461.8 + g.X_OFFSET, 255 + g.Y_OFFSET});
    setOpacity(255);
    // The egg is hidden at the end and not removed, since the plans below still use its parent and
    // position.
    zk::A::at(this, {{"image", std::string(kFolder) + "bomb_", 17, 0.1}, {"hide"}});
    // As a child of the egg, the crack would otherwise stay on top of the burst pictures.
    if (_crack) _crack->removeFromParent();
    _crack.reset();
    _roAct1.reset();
    _roAct2.reset();
    _haloAct.reset();
    if (_colour) _colour->removeFromParent();
    _colour.reset();
    if (_sfx26110049 != zk::kEmptySoundHandle) zk::sound().stopSound(_sfx26110049);
    _sfx26110049 = zk::kEmptySoundHandle;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak] {
            auto self = lockAs<Egg>(weak);
            if (!self) return;
            self->manySweetJumpOut();
            self->manySweetJumpScorBar();
            if (auto popup = self->_popup.lock(); popup && popup->_scoreBar) popup->_scoreBar->addMany(kBurstPoints);
        },
        kPointsAt);
    // The planet's flight out ends in the popup's gameFinish, so this plan is what closes a round
    // that reached the egg.
    plan(
        [weak] {
            auto self = lockAs<Egg>(weak);
            if (!self) return;
            if (auto popup = self->_popup.lock(); popup && popup->_mainStar) popup->_mainStar->leave();
        },
        kLeaveAt);
}

void Egg::manySweetJumpOut() {
    engine::Node* parent = getParent();
    if (!parent) return;
    const double w = zk::V::w(), h = zk::V::h();
    const engine::Vec2 from = getPosition() - engine::Vec2{0, 50};
    for (int i = 0; i < 16; ++i) {
        auto s = candy(getLocalZOrder());
        s->setPosition(from);
        // The first eight candies leave past the left edge and the other eight past the right,
        // each at a random height up to 150 below the top.
        const engine::Vec2 end{i < 8 ? -100 : w + 100, rnd(0, static_cast<int>(h - 150))};
        zk::A::at(s, {{"jumpTo", rnd(50, 70) / 100, end, rnd(100, 150) / 100, 1}, {"remove"}});
    }
    zk::soundEffect().play(kBurstSound);
    for (bool mirrored : {false, true}) {
        auto streamer = zk::P::newParticle("particles/game_caidai.plist");
        streamer->setAutoRemoveOnFinish(true);
        streamer->setPosition({mirrored ? 0 : w, 0});
        // The streamer is used as it is in the right corner and flipped for the left one, so that
        // both mirror each other.
        if (mirrored) streamer->setScaleX(-1);
        parent->addChild(streamer, getLocalZOrder());
    }
}

void Egg::manySweetJumpScorBar() {
    if (!getParent()) return;
    auto popup = _popup.lock();
    // The score bar and the egg are children of the same popup, so the bar's position can be used
    // directly as the jump's end.
    const engine::Vec2 target = popup && popup->_scoreBar ? popup->_scoreBar->getPosition() : middle();
    for (int i = 1; i <= 10; ++i) {
        auto s = candy(5000);
        s->setPosition(middle());
        s->setOpacity(200);
        // The flight time grows with i, so the ten candies set off together but arrive one by one,
        // a tenth of a second apart.
        zk::A::at(s, {{"union", {"scaleTo", i * 0.1, 0.3}, {"jumpTo", i * 0.1, target, 50, 1}},
                      {"fadeTo", 0.2, 50},
                      {"remove"}});
    }
}

}  // namespace korvel_mall::gamingshop::sweet
