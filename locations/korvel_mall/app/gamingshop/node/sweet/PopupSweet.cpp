/*
 * Runs one round of the candy game, from the planet's arrival to the score given to the machine.
 * MainStar calls start, which launches candies in a cycle until timeUp; that brings the egg, whose
 * burst makes the planet leave and call gameFinish. _endsAt records when play ends, and a popped
 * time candy moves it and sets the time-up plan and the progress bar anew. Touches become short
 * segments, which swipe tests against candies and egg. endGame is the common end and does its work
 * once.
 */
#include "locations/korvel_mall/app/gamingshop/node/sweet/PopupSweet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/tool/GuideTool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "locations/korvel_mall/app/gamingshop/node/S_sweet_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Egg.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/LineNode1.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/MainStar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ProgressBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Sweet.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"

namespace korvel_mall::gamingshop::sweet {
namespace {
// Where the bars stand from the design area's edges.
constexpr double kBarInset = 60;
constexpr double kScoreInsetX = 130;
constexpr double kScoreInsetY = 60;
constexpr double kBarZ = 20;
constexpr double kPlanetZ = 5;

double now() { return engine::Director::instance().getTime(); }

// The distance from p to the segment a-b.
double distanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is how far along the segment the nearest point lies. A segment without length, as
    // onTouchBegan passes for a tap, gives 0 and so the distance to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    // Keeps the nearest point between the ends. For a = (0, 0) and b = (10, 0), the point (5, 3)
    // is 3 away; (13, 4) has t = 1.3, cut to 1, and is 5 away from b.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Half the larger side of the node's box as drawn.
double reach(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    // Serves as the radius of a hit circle round the node's position. The absolute values keep it
    // positive for a mirrored node.
    return std::max(s.width * std::abs(node.getScaleX()), s.height * std::abs(node.getScaleY())) / 2;
}

template <class T>
std::shared_ptr<T> lockAs(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<T>(w.lock());
}
}  // namespace

std::shared_ptr<PopupSweet> PopupSweet::create(const std::weak_ptr<S_sweet_machine>& machine) {
    auto popup = zk::create<PopupSweet>();
    if (popup) popup->_machine = machine;
    return popup;
}

void PopupSweet::onRender() {
    common::BasePopup::onRender();
    // Standing at the screen's middle, the popup's space is the screen's.
    setAnchorPoint({0.5, 0.5});
    _maskOpen = kBackdropOpacity;
    const zk::Globals& g = zk::Globals::instance();
    const double w = zk::V::w(), h = zk::V::h();
    // The planet gets a weak pointer, since the popup owns it and a strong one back would keep
    // both alive for good.
    std::weak_ptr<SweetGame> self = std::static_pointer_cast<PopupSweet>(shared_from_this());

    _progressBar = zk::create<ProgressBar>({{"orientation", 2}});
    _progressBar->setPosition({g.X_OFFSET + kBarInset, h / 2});
    addChild(_progressBar, kBarZ);
    _scoreBar = zk::create<ScoreBar>({{"imgName", kScoreBarPicture}});
    _scoreBar->setPosition({w - g.X_OFFSET - kScoreInsetX, h - g.Y_OFFSET - kScoreInsetY});
    addChild(_scoreBar, kBarZ);
    _mainStar = MainStar::create(self);
    addChild(_mainStar, kPlanetZ);
}

void PopupSweet::onEnterTransitionFinish() {
    common::BasePopup::onEnterTransitionFinish();
    // The popup opens itself once, when it first joins the scene.
    if (_opened) return;
    _opened = true;
    enter();
    if (_mainStar) _mainStar->enterAction1();
}

void PopupSweet::onExitTransitionStart() {
    common::BasePopup::onExitTransitionStart();
    if (_ended) return;
    // Taken out without closing (the scene leaves): the machine still gets its score and
    // the scene its touches.
    endGame();
    if (common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer()) {
        // The layer's popup is cleared just when it is this one, so that another popup already in
        // its place is kept.
        if (layer->_popup.lock().get() == this) layer->_popup.reset();
        layer->_noTouch = false;
    }
}

// Shares endGame with onExitTransitionStart; _ended lets the first of the two report the score and
// turns the second into a no-op.
void PopupSweet::startQuit() { endGame(); }

void PopupSweet::endGame() {
    if (_ended) return;
    _ended = true;
    // The launch cycle and both plans are ended before the machine is told, and even when it is
    // already gone.
    if (_launchAct) stopAction(_launchAct);
    _launchAct.reset();
    _timeUpPlan.cancel();
    _countDownPlan.cancel();
    auto machine = _machine.lock();
    if (!machine || machine->isCleanedUp()) return;
    machine->sweetMahcineGameOver_before();
    // The score has to be stored before sweetMahcineGameOver is called, so that it is in place
    // when the machine ends its game.
    machine->_score = _scoreBar ? _scoreBar->_score : 0;
    machine->sweetMahcineGameOver();
}

// --- the game ---

void PopupSweet::start() {
    // Called when the planet has flown in. By then the popup may already be quitting, and a second
    // call must not restart the clock.
    if (_started || _isQuit) return;
    _started = true;
    // The end is kept as a point in time and not as a counter, so timeLeft can be worked out at
    // any moment.
    _endsAt = now() + kGameTime;
    if (_progressBar) _progressBar->countDown(0, kGameTime);
    planTimeUp();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _launchAct = zk::A::cycle({{"fn", [weak] {
                                    if (auto self = lockAs<PopupSweet>(weak)) self->launchSweet();
                                }},
                               {"delay", kLaunchEvery}})
                     .at(this);
}

void PopupSweet::gameFinish() {
    if (!_isQuit) quit();
}

// Gives 0 before the start and after the time is up, and never a negative value, so it can be used
// directly as a plan's delay.
double PopupSweet::timeLeft() const {
    if (!_started || _timeUp) return 0;
    return std::max(0.0, _endsAt - now());
}

void PopupSweet::planTimeUp() {
    // The earlier plan has to go first: after a time candy it would still end the game at the old
    // moment.
    _timeUpPlan.cancel();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _timeUpPlan = plan(
        [weak] {
            if (auto self = lockAs<PopupSweet>(weak)) self->timeUp();
        },
        timeLeft());
}

void PopupSweet::launchSweet() {
    if (_timeUp || _isQuit) return;
    auto candy = Sweet::create(zk::N::random(1, kKinds), std::static_pointer_cast<PopupSweet>(shared_from_this()));
    addChild(candy, kCandyZ);
    // swipe looks for candies in this list, so a candy that is not in it cannot be popped.
    _sweet.push_back(candy);
    candy->flyAction(kFlightTime);
    if (_mainStar) _mainStar->mainStarScale();
}

void PopupSweet::timeUp() {
    if (_timeUp) return;
    // Set for good: from here on launchSweet adds nothing and time candies give no time back,
    // though candies still flying can be popped for points.
    _timeUp = true;
    if (_launchAct) stopAction(_launchAct);
    _launchAct.reset();
    _countDownPlan.cancel();
    if (_progressBar) _progressBar->leave();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak] {
            if (auto self = lockAs<PopupSweet>(weak)) self->loadEgg();
        },
        kEggDelay);
}

void PopupSweet::loadEgg() {
    if (_isQuit || _egg) return;
    _egg = Egg::create(std::static_pointer_cast<PopupSweet>(shared_from_this()));
    _egg->setPosition({zk::V::w_2(), zk::V::h_2()});
    addChild(_egg, kEggZ);
    // An egg left alone bursts by itself, so that every game ends.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The wait counts from the egg's arrival and includes its forming time. If the player has
    // burst the egg by then, _bombLock makes this do nothing.
    plan(
        [weak] {
            auto self = lockAs<PopupSweet>(weak);
            if (!self || !self->_egg || self->_egg->_bombLock) return;
            common::GuideTool::removeHand(*self);
            self->_egg->bomb();
        },
        Egg::kFormTime + kEggSelfBurst);
}

// --- swipes ---

int PopupSweet::onTouchBegan(double x, double y, const engine::TouchEvent&) {
    if (_isQuit) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    const engine::Vec2 p = convertToNodeSpace({x, y});
    _swipeAt = p;
    _lineFrom = p;
    _overEgg = false;
    // A touch without movement counts as a swipe of length zero, so tapping a candy pops it.
    swipe(p, p);
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void PopupSweet::onTouchMoved(double x, double y, const engine::TouchEvent&) {
    if (_isQuit || !_swipeAt) return;
    const engine::Vec2 p = convertToNodeSpace({x, y});
    swipe(*_swipeAt, p);
    _swipeAt = p;
    // Hits are tested on every move, but a line is drawn once the finger is at least kLineStep
    // from the last line's start, which saves a new sprite for each tiny move.
    if (_lineFrom && std::hypot(p.x - _lineFrom->x, p.y - _lineFrom->y) >= kLineStep) {
        drawLine(*_lineFrom, p);
        _lineFrom = p;
    }
}

void PopupSweet::onTouchEnded(double, double, const engine::TouchEvent&) {
    _swipeAt.reset();
    _lineFrom.reset();
    _overEgg = false;
}

void PopupSweet::swipe(engine::Vec2 from, engine::Vec2 to) {
    // A copy: a popped candy takes itself out of _sweet.
    for (const auto& candy : std::vector<std::shared_ptr<Sweet>>(_sweet)) {
        if (!candy || !candy->isVisible() || !candy->getParent()) continue;
        if (distanceToSegment(candy->getPosition(), from, to) > reach(*candy)) continue;
        if (candy->_kind == kTimeKind && !_timeUp) {
            candy->changeCountEffect();
            // Time given back never lifts the remainder above a full game: with less than
            // kTimeBack used up, the clock just returns to kGameTime.
            const double left = std::min(kGameTime, timeLeft() + kTimeBack);
            _endsAt = now() + left;
            if (_progressBar) {
                // The bar's count is the same share of kFullCount as the time left is of
                // kGameTime, so half the time gives half the count.
                _progressBar->_count = static_cast<int>(std::lround(ProgressBar::kFullCount * left / kGameTime));
                _progressBar->changeCount();
                // Two time candies popped in quick succession must not both restart the bar, so
                // the earlier restart is dropped.
                _countDownPlan.cancel();
                std::weak_ptr<engine::Node> bar = _progressBar;
                _countDownPlan = plan(
                    [bar, left] {
                        // The bar spends kChangeTime on its change before it counts down again, so
                        // that time is taken off and the bar still runs out together with the
                        // clock.
                        if (auto b = lockAs<ProgressBar>(bar))
                            b->countDown(0, std::max(0.0, left - ProgressBar::kChangeTime));
                    },
                    ProgressBar::kChangeTime);
            }
            // Must follow the change of _endsAt, from which the new delay is worked out.
            planTimeUp();
        }
        candy->touchEffect();
        if (_scoreBar) _scoreBar->add();
    }
    if (!_egg || !_egg->getParent()) return;
    const bool hit = distanceToSegment(_egg->getPosition(), from, to) <= reach(*_egg);
    // A hit counts when the finger comes onto the egg, not while it stays there. A segment that
    // misses, or a lifted finger, clears _overEgg and allows the next hit.
    if (hit && !_overEgg) _egg->eggTouchEffect();
    _overEgg = hit;
}

void PopupSweet::drawLine(engine::Vec2 from, engine::Vec2 to) {
    auto line = zk::create<LineNode1>({{"imgName", kLinePicture}});
    if (!line) return;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Anchored at the middle of its left edge, the line grows from the start point towards the
    // finger as its width is scaled.
    line->setAnchorPoint({0, 0.5});
    line->setPosition(from);
    // Turns are clockwise.
    line->setRotation(-std::atan2(dy, dx) * 180 / std::numbers::pi);
    addChild(line, kLineZ);
    // The scale is worked out from the picture's width, and drawLine uses it, so this call has to
    // come first.
    line->initData(std::hypot(dx, dy));
    std::weak_ptr<engine::Node> weak = line;
    // The callback holds the line weakly; a strong pointer inside the line's own action would make
    // the line keep itself alive.
    line->drawLine([weak] {
        if (auto l = lockAs<LineNode1>(weak)) l->outStage();
    });
}

}  // namespace korvel_mall::gamingshop::sweet
