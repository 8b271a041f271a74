/*
 * Runs the nail game: pick a finger on the hand, work on it with four tool bars, send it back.
 * fingerEnter creates the finger and raises it, uiShow then brings in the panel and tabs, and the
 * bars' handlers pass taps and drops to the finger. The hand button leads to backToHand, which
 * captures the nail, lowers the finger and shows the result on the hand. _finger is the switch for
 * all of this: while it is empty the tool methods do nothing, and canChooseFinger also waits until
 * _returningFinger has expired.
 */
#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/popups/TabButton.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"
#include "locations/korvel_mall/app/beautyroom/popup/Finger.h"
#include "locations/korvel_mall/app/beautyroom/popup/Hand.h"
#include "locations/korvel_mall/app/beautyroom/popup/ItemNail.h"
#include "locations/korvel_mall/app/beautyroom/popup/P_slideBar.h"
#include "zk/core/ZNode.h"
#include "zk/core/ZSprite.h"
#include "zk/geometry/ND.h"
#include "zk/geometry/TH.h"
#include "zk/screen/V.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::beautyroom {
namespace {

using engine::Easing;

// The tabs' y on the frame, tool i at index i - 1 (shape on top, then polish, pattern,
// ornament).
constexpr double kTabY[PopupNail::kTools] = {284, 184, 384, 84};
constexpr engine::Size kBarSize{130, 390};
constexpr int kBarShowNum = 4;
constexpr engine::Size kCellSize{96, 96};
constexpr double kBarZ = 50;
// Below the clip at 0 and the panel at 1, so the tabs are drawn behind both.
constexpr double kTabZ = -1;
// The highest order used on the frame here, so the mask is drawn over the other nodes placed
// there.
constexpr double kMaskZ = 1000;
constexpr double kHandButtonZ = 200;
constexpr double kSliderZ = 10;
constexpr double kFingerZ = 10;
constexpr double kParticleZ = 500;
constexpr double kPanelTime = 0.2;
constexpr double kCellGrowTime = 0.6;
constexpr double kBarHoldTime = 0.1;
constexpr double kButtonGrowTime = 0.6;
constexpr double kOrnamentFallTime = 0.3;
constexpr double kOrnamentFallY = -150;
constexpr double kOrnamentFallRate = 3;
constexpr const char* kSparkleKey = "handSparkle";

engine::ActionIntervalPtr eased(engine::ActionIntervalPtr a, Easing::Curve curve, double rate = 0) {
    return engine::Ease::create(std::move(a), Easing(curve, rate));
}

// A delayed step that runs only while the popup is there.
template <class Fn>
engine::ActionPtr step(PopupNail& popup, Fn fn) {
    // Weak, because the nodes that run these actions belong to the popup; a strong link would
    // close an ownership ring.
    std::weak_ptr<engine::Node> weak = popup.weak_from_this();
    return engine::CallFunc::create([weak, fn] {
        if (auto self = std::dynamic_pointer_cast<PopupNail>(weak.lock())) fn(*self);
    });
}

}  // namespace

std::string PopupNail::tabPicture(bool chosen) {
    return chosen ? "beautyroom/nail/ui/option2.png" : "beautyroom/nail/ui/option1.png";
}
std::string PopupNail::iconPicture(int tool, bool chosen) {
    return "beautyroom/nail/ui/b" + std::to_string(tool) + (chosen ? "_2.png" : "_1.png");
}
std::string PopupNail::cellPicture(int tool, int id) {
    return "beautyroom/nail/item" + std::to_string(tool) + "/ui" + std::to_string(id) + ".png";
}

void PopupNail::ctor(const nlohmann::json& params) {
    common::BasePopup::ctor(params);
    // An id outside the three skins goes to the nearest one: 0 becomes 1 and 7 becomes 3.
    _handId = std::clamp(common::Params::integer(params, "handId", 1), 1, 3);
    _canTouchUi = true;
    _canTouch = true;
    resetUsed();
}

void PopupNail::onRender() {
    common::BasePopup::onRender();
    loadHand();
    loadUi();
}

// --- building ---

void PopupNail::loadHand() {
    const engine::Size frame = _frame->getContentSize();
    _frameMask = engine::Sprite::create("beautyroom/nail/framemask.png");
    _frameMask->setPosition(frame.width / 2, frame.height / 2);
    _frame->addChild(_frameMask, kMaskZ);
    // The finger starts below its place and rises; this clip hides what lies outside the frame
    // meanwhile.
    _clip = engine::ClippingNode::createWithRect({0, 0, frame.width, frame.height});
    _frame->addChild(_clip, 0);
    // The clipping area takes the touches inside the frame, so they never close the popup.
    auto pad = std::make_shared<zk::ZNode>();
    pad->setAnchorPoint({0, 0});
    pad->setContentSize(frame);
    pad->bindTouch([](engine::Node& n, double x, double y) {
        return zk::ND::isPointInNode(n, x, y) ? zk::SIGN_TOUCH_BEGAN_SWALLOWS : zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    });
    _clip->addChild(pad, -10);
    _hand = Hand::create(_handId, *this);
    _hand->setPosition(kHandPoint);
    _clip->addChild(_hand, 0);
}

void PopupNail::loadUi() {
    const engine::Size frame = _frame->getContentSize();
    _frameWhite = engine::Sprite::create("beautyroom/nail/frames.png");
    // Anchored at its right edge with a width scale of 0, the panel is unseen until uiShow widens
    // it to the left.
    _frameWhite->setAnchorPoint({1, 0.5});
    _frameWhite->setPosition(kPanelPoint);
    _frameWhite->setScaleX(0);
    _frame->addChild(_frameWhite, 1);
    _frame->setPosition(zk::V::cw() - 60, zk::V::ch() - 30);
    for (int tool = 1; tool <= kTools; ++tool) {
        auto bar = loadItem(tool);
        bar->setPosition(kBarX, frame.height / 2);
        // Bars and tabs are all built now but stay hidden until a finger has risen.
        bar->setVisible(false);
        _frame->addChild(bar, kBarZ);
        addBar(tool, bar);
        auto tab = addTab(tabPicture(false), tool, {kTabX, kTabY[tool - 1]});
        tab->setPictures(tabPicture(true), tabPicture(false));
        tab->setLocalZOrder(kTabZ);
        tab->setVisible(false);
        auto icon = engine::Sprite::create(iconPicture(tool, false));
        const engine::Size ts = tab->getContentSize();
        icon->setPosition(ts.width / 2 + 12, ts.height / 2);
        tab->addChild(icon);
        // Stored by tool number, so onUiButton can find the icon from the tab's id, whatever order
        // _uis has.
        _icons[static_cast<std::size_t>(tool - 1)] = icon;
    }
    // A brush is not given away, so its drop handler answers false; letting go only ends the
    // stroke.
    answerUiEvent(ItemNail::kPolishBar, {.tap = [this](int id) { ui1Event(id); },
                                         .dropCopy =
                                             [this](int id, engine::Node&) {
                                                 ui1Event(id);
                                                 return false;
                                             }});
    // A tap passes no copy and takes effect without a hit test. A drop passes its copy, and the
    // answer says whether the nail took it. Shapes work the same way.
    answerUiEvent(ItemNail::kPatternBar, {.tap = [this](int id) { ui2Event(id); },
                                          .dropCopy = [this](int id, engine::Node& copy) { return ui2Event(id, &copy); }});
    answerUiEvent(ItemNail::kShapeBar, {.tap = [this](int id) { ui3Event(id); },
                                        .dropCopy = [this](int id, engine::Node& copy) { return ui3Event(id, &copy); }});
    // Tapping an ornament changes nothing on the nail, because ui4Event needs a copy to place.
    answerUiEvent(ItemNail::kOrnamentBar, {.tap = [this](int id) { ui4Event(id); },
                                           .dropCopy = [this](int id, engine::Node& copy) { return ui4Event(id, &copy); }});
}

std::shared_ptr<common::BaseScrollview> PopupNail::loadItem(int tool) {
    std::vector<std::shared_ptr<common::BaseItem>> items;
    // Tool and id together choose the picture; the tool is also the cell's barId, which decides
    // how ItemNail behaves.
    for (int id = 1; id <= kCells; ++id)
        items.push_back(common::BaseItem::create<ItemNail>({{"imgName", "beautyroom/nail/ui/grid1.png"},
                                                            {"image", cellPicture(tool, id)},
                                                            {"id", id},
                                                            {"barId", tool},
                                                            {"contentSize", {kCellSize.width, kCellSize.height}}},
                                                           *this));
    return common::BaseScrollview::create(
        {{"contentSize", {kBarSize.width, kBarSize.height}}, {"showNum", kBarShowNum}}, std::move(items));
}

// --- the finger ---

bool PopupNail::canChooseFinger() const { return !_finger && _returningFinger.expired() && !_isQuit; }

void PopupNail::fingerEnter(int fingerId) {
    // Refused while a finger is up, while one is still sliding back, or once the popup is
    // quitting.
    if (!canChooseFinger()) return;
    // A new finger starts with no tools tried and no pattern, so the guide and the slider wait
    // again.
    resetUsed();
    _hasPattern = false;
    showHandButton();
    _finger = Finger::create(_handId, *this, fingerId);
    if (!_finger) return;
    // Starts kRise below its place, so the move up by kRise ends on kHandPoint. The panel waits
    // for the end of the rise.
    _finger->setPosition(kHandPoint.x, kHandPoint.y - kRise);
    _clip->addChild(_finger, kFingerZ);
    _finger->runAction(engine::Sequence::create({engine::MoveBy::create(kRiseTime, {0, kRise}),
                                                 step(*this, [](PopupNail& p) { p.uiShow(); })}));
}

void PopupNail::uiShow() {
    if (!_finger) return;
    zk::soundEffect().play(kPanelSound);
    _frameWhite->stopAllActions();
    _frameWhite->runAction(engine::ScaleTo::create(kPanelTime, 1, 1));
    // Opens the first tool silently; it counts as used, so the guide needs only the other tools.
    onUiButton(kFirstTool, true);
    if (auto* bar = this->bar(kFirstTool)) {
        // The bar is held hidden a moment, then its cells grow in.
        bar->setVisible(false);
        bar->stopAllActions();
        // The bar runs this action itself, so the action holds the bar weakly.
        std::weak_ptr<engine::Node> weakBar = bar->weak_from_this();
        bar->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kBarHoldTime), engine::CallFunc::create([weakBar] {
                 auto b = std::dynamic_pointer_cast<common::BaseScrollview>(weakBar.lock());
                 if (!b) return;
                 b->setVisible(true);
                 for (const auto& cell : b->_items) {
                     // Each cell starts from nothing and grows slightly past full size before
                     // settling, the effect of BackOut.
                     cell->setScale(0);
                     cell->runAction(eased(engine::ScaleTo::create(kCellGrowTime, 1), Easing::Curve::BackOut));
                 }
             })}));
    }
    for (const auto& tab : _uis) {
        tab->stopAllActions();
        tab->setVisible(true);
        tab->setScale(1);
        // The tabs are put back at their start, so a slide that was cut short does not shift the
        // next one. Tool 3 starts at y 384, the third entry of kTabY.
        tab->setPosition(kTabX, kTabY[tab->_id - 1]);
        tab->runAction(engine::MoveTo::create(kTabSlideTime, {kTabX + kTabSlide, kTabY[tab->_id - 1]}));
    }
}

void PopupNail::uiHide() {
    hideSlideBar();
    _frameWhite->stopAllActions();
    _frameWhite->runAction(engine::ScaleTo::create(kPanelTime, 0, 1));
    for (int tool = 1; tool <= kTools; ++tool)
        if (auto* b = bar(tool)) b->setVisible(false);
    for (const auto& tab : _uis) {
        tab->stopAllActions();
        // Hide comes after the slide, or the tabs would vanish before moving back.
        tab->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kTabSlideTime, {kTabX, kTabY[tab->_id - 1]}), engine::Hide::create()}));
    }
}

void PopupNail::backToHand() {
    // _finger is emptied first, so brushes, drops and tabs have no effect on it from here on.
    std::shared_ptr<Finger> finger = std::move(_finger);
    _finger.reset();
    if (!finger) return;
    // This weak link expires once RemoveSelf has let the finger go, and canChooseFinger blocks a
    // new choice until then.
    _returningFinger = finger;
    resetUsed();
    _hasPattern = false;
    hideHandButton();
    // Taken while the finger is still whole; the hand keeps the picture until addNewNail.
    finger->shotNail();
    if (_slideBar) {
        const engine::Size s = _slideBar->getContentSize();
        // The middle stands for size 1, the size a new finger starts with, so knob and pattern
        // agree next time.
        _slideBar->_btn->setPosition(s.width / 2, s.height / 2);
    }
    std::weak_ptr<engine::Node> weakFinger = finger;
    finger->stopAllActions();
    // The order matters: the finger slides down, the panel closes and the hand puts on the new
    // nail, and only then is the finger removed.
    finger->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kRiseTime, {0, -kRise}), step(*this, [](PopupNail& p) {
             p.uiHide();
             if (p._hand) {
                 p._hand->addNewNail();
                 p._hand->enter();
             }
         }),
         engine::RemoveSelf::create()}));
}

// --- tabs ---

void PopupNail::resetUsed() { _usedItem.fill(false); }

void PopupNail::onUiButton(int tool, bool noSnd) {
    if (!_finger || tool < 1 || tool > kTools) return;
    if (!noSnd) zk::soundEffect().play(kTabSound);
    // A tool counts once it has been opened. When all are marked the guide starts; opening more
    // tabs while it runs does not start a second one.
    _usedItem[static_cast<std::size_t>(tool - 1)] = true;
    if (std::all_of(_usedItem.begin(), _usedItem.end(), [](bool b) { return b; })) openHandButtonGuide();
    common::BasePopup::onUiButton(tool);
    for (const auto& tab : _uis) {
        const bool chosen = tab->_id == tool;
        if (!chosen) tab->setScale(1);
        _icons[static_cast<std::size_t>(tab->_id - 1)]->setPicture(iconPicture(tab->_id, chosen));
    }
    // showSlideBar still shows nothing until a pattern has been laid.
    if (tool == ItemNail::kPatternBar) showSlideBar();
    else hideSlideBar();
}

// --- the back-to-hand button ---

void PopupNail::showHandButton() {
    // Built once and reused for later fingers; after that only its lock, scale and visibility are
    // set again.
    if (!_handButton) {
        auto button = std::make_shared<zk::ZSprite>();
        button->setPicture("beautyroom/nail/ui/handbutton.png");
        const engine::Size frame = _frame->getContentSize();
        button->setPosition(kHandButtonInset, frame.height - kHandButtonInset);
        button->setScale(0);
        std::weak_ptr<engine::Node> weak = weak_from_this();
        button->bindTouch([weak](engine::Node& n, double x, double y) {
            auto self = std::dynamic_pointer_cast<PopupNail>(weak.lock());
            if (!self || !n.isVisible() || !zk::ND::isPointInNode(n, x, y)) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
            // A locked button does not take the touch.
            if (self->_handButtonLocked || self->_isQuit) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
            self->touchHandButton();
            return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
        });
        _frame->addChild(button, kHandButtonZ);
        _handButton = button;
    }
    // Locked until it has fully grown, so the finger cannot be sent back while the button is still
    // appearing.
    _handButtonLocked = true;
    _handButton->stopAllActions();
    _handButton->setVisible(true);
    _handButton->setScale(0);
    _handButton->runAction(
        engine::Sequence::create({eased(engine::ScaleTo::create(kButtonGrowTime, 1), Easing::Curve::BackOut),
                                  step(*this, [](PopupNail& p) { p._handButtonLocked = false; })}));
}

void PopupNail::hideHandButton() {
    if (!_handButton) return;
    _handButton->stopAllActions();
    // Hidden only after shrinking; its touch handler then ignores it through isVisible.
    _handButton->runAction(engine::Sequence::create(
        {eased(engine::ScaleTo::create(kButtonGrowTime, 0), Easing::Curve::BackIn), engine::Hide::create()}));
}

void PopupNail::touchHandButton() {
    // The lock stays on until showHandButton has grown the button again, so repeated taps cannot
    // start backToHand twice.
    _handButtonLocked = true;
    // The guide's pulses would change the same scale as the press below.
    stopHandButtonGuide();
    zk::soundEffect().play(kHandButtonSound);
    _handButton->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1, 0.8), engine::ScaleTo::create(0.1, 1),
                                                     step(*this, [](PopupNail& p) { p.backToHand(); })}));
}

void PopupNail::openHandButtonGuide() {
    if (!_handButton || _handGuideAct) return;
    auto pulses = engine::Sequence::create({engine::ScaleTo::create(0.2, 1.2), engine::ScaleTo::create(0.1, 1),
                                            engine::ScaleTo::create(0.2, 1.2), engine::ScaleTo::create(0.1, 1)});
    auto sparkle = step(*this, [](PopupNail& p) {
        // The loop comes by here on each round, but the sparkle is made only once.
        if (p._handParticle || !p._handButton) return;
        p._handParticle = common::Tool::createParticle(kSparkle, p._handButton.get(), false);
        if (!p._handParticle) return;
        p._handParticle->setLocalZOrder(kParticleZ);
        p._sparkleAngle = 0;
        std::weak_ptr<engine::Node> weak = p.weak_from_this();
        auto place = [weak](double) {
            auto self = std::dynamic_pointer_cast<PopupNail>(weak.lock());
            if (!self || !self->_handParticle || !self->_handButton) return;
            self->_sparkleAngle = std::fmod(self->_sparkleAngle + kSparkleStep, 360.0);
            const double r = self->_handButton->getContentSize().width / 2;
            const double a = self->_sparkleAngle * std::numbers::pi / 180;
            // A circle around the button's middle, a tenth wider than its radius: for a width of
            // 100, angle 0 gives (105, 50) and 90 gives (50, 105).
            self->_handParticle->setPosition(r + 1.1 * r * std::cos(a), r + 1.1 * r * std::sin(a));
        };
        // Placed once directly, so the sparkle does not wait at its default place for the first
        // tick.
        place(0);
        p._handButton->schedule(place, kSparkleKey, engine::Director::kFrameSeconds);
    });
    _handGuideAct = _handButton->runAction(
        engine::Repeat::forever(engine::Sequence::create({engine::DelayTime::create(kGuideWait), sparkle, pulses})));
}

void PopupNail::stopHandButtonGuide() {
    if (!_handButton) return;
    if (_handGuideAct) _handButton->stopAction(_handGuideAct);
    _handGuideAct.reset();
    _handButton->unschedule(kSparkleKey);
    // The stopped pulse may have left the button at up to 1.2.
    _handButton->setScale(1);
    if (_handParticle) _handParticle->removeFromParent();
    _handParticle.reset();
}

// --- tools ---

bool PopupNail::nailPolish(const engine::Vec2& worldPoint, int id) {
    if (!_finger) return false;
    // The brushing sound never overlaps itself, also across a closing and reopening.
    const double now = engine::Director::instance().getTime();
    if (now >= _nailEffectUntil) {
        _nailEffect = zk::soundEffect().play(kBrushSound);
        // With a sound of 2 seconds begun at time 10, calls before 12 start no sound but still
        // paint.
        _nailEffectUntil = now + zk::sound().soundDuration(kBrushSound, kBrushSoundFallback);
    }
    return _finger->polishNail(worldPoint, id);
}

void PopupNail::ui1Event(int) {
    if (_finger) _finger->polishEnded();
}

bool PopupNail::ui2Event(int id, engine::Node* copy) {
    if (!_finger || !_finger->_nail) return false;
    if (copy && !zk::ND::detectCollision(*copy, *_finger->_nail)) return false;
    // Set before showSlideBar, which does nothing without it.
    _hasPattern = true;
    _finger->setPattern(id);
    showSlideBar();
    return true;
}

bool PopupNail::ui3Event(int id, engine::Node* copy) {
    if (!_finger || !_finger->_nail) return false;
    if (copy && !zk::ND::detectCollision(*copy, *_finger->_nail)) return false;
    // The shape changes first, because the ornaments below are tested against the new nail.
    _finger->setNail(id);
    auto& ornaments = _finger->_ornaments;
    for (auto it = ornaments.begin(); it != ornaments.end();) {
        engine::Node& o = **it;
        const engine::Vec2 world = o.getParent() ? o.getParent()->convertToWorldSpace(o.getPosition()) : o.getPosition();
        // The same test as in ui4Event: an ornament may stay only where a new one could be
        // dropped.
        if (!zk::TH::isTouchAlpha(*_finger->_nail, world.x, world.y)) {
            ++it;
            continue;
        }
        o.stopAllActions();
        // The node falls straight down with growing speed and then leaves the nail. Its parent
        // holds it until then, though the list gives it up at once.
        o.runAction(engine::Sequence::create(
            {eased(engine::MoveTo::create(kOrnamentFallTime, {o.getPositionX(), kOrnamentFallY}), Easing::Curve::In,
                   kOrnamentFallRate),
             engine::RemoveSelf::create()}));
        // erase returns the next element, so the loop does not step further here.
        it = ornaments.erase(it);
    }
    return true;
}

bool PopupNail::ui4Event(int, engine::Node* copy) {
    if (!copy || !_finger || !_finger->_nail) return false;
    const engine::Vec2 world =
        copy->getParent() ? copy->getParent()->convertToWorldSpace(copy->getPosition()) : copy->getPosition();
    // Judged by the copy's position alone, not by its whole picture.
    if (zk::TH::isTouchAlpha(*_finger->_nail, world.x, world.y)) return false;
    _finger->addOrnament(*copy);
    // The answer true tells the item to let go of the copy, which now belongs to the finger.
    return true;
}

void PopupNail::setPatternScale(double scale) {
    if (_finger) _finger->setPatternScale(scale);
}

void PopupNail::showSlideBar() {
    // Needs both a laid pattern and a finger that carries it; _hasPattern is cleared when a finger
    // comes or goes.
    if (!_hasPattern || !_finger) return;
    // Made at first use and only hidden afterwards, so the knob keeps its place when the child
    // switches tabs.
    if (!_slideBar) {
        _slideBar = P_slideBar::create(*this);
        if (!_slideBar) return;
        _slideBar->setPosition(kSliderPoint);
        _frame->addChild(_slideBar, kSliderZ);
    }
    _slideBar->setVisible(true);
}

void PopupNail::hideSlideBar() {
    if (_slideBar) _slideBar->setVisible(false);
}

void PopupNail::afterQuit() {
    common::BasePopup::afterQuit();
    zk::Analytics::instance().event(Main::kMeasureEnd, {{"module", Main::kNailModule}});
}

}  // namespace korvel_mall::beautyroom
