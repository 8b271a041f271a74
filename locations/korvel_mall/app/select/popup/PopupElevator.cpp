/*
 * Builds a column of floor buttons and turns one tap into a trip. loadItem fills _items by floor
 * number; a tap goes through touchSelectFrame and a short squeeze of the button to onFloorButton,
 * which closes the popup, tells the elevator and starts floorScrollview. The trip is an action on
 * the world root, so it does not depend on the popup staying alive, and it ends in the hub's
 * enterNextFloor. _isTouch, set by the tap, blocks later taps and tells afterQuit that a floor was
 * chosen.
 */
#include "locations/korvel_mall/app/select/popup/PopupElevator.h"

#include <cmath>

#include "common/layers/ScreenButton.h"
#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

constexpr double kButtonX = 142;
constexpr double kIconX = 325;
constexpr engine::Vec2 kLabelAt{100, 27};
constexpr engine::Color3 kIconTint{147, 247, 255};

std::string framePicture(bool marked) { return std::string("common/elevator/s_frame") + (marked ? "2" : "1") + ".png"; }

}  // namespace

double PopupElevator::rowY(int k, int n, double frameHeight) {
    // A row count below 1 is taken as 1 to avoid dividing by zero. With a height of 480 and 4
    // rows, s is 100, so row 1 sits at 89 and row 4 at 389.
    const double s = (frameHeight - 80) / (n < 1 ? 1 : n);
    return (k - 0.5) * s + 39;
}

// Distances other than 1 and 2 give an empty name, which floorScrollview takes as a silent run.
std::string PopupElevator::runSound(int d) {
    if (d == 1) return "sfx26104022";
    if (d == 2) return "sfx26104023";
    return "";
}

void PopupElevator::onRender() {
    common::BasePopup::onRender();
    loadButton();
    loadItem();
}

void PopupElevator::playPopupSnd(bool isEnd) { zk::soundEffect().play(isEnd ? kCloseSound : kOpenSound); }

void PopupElevator::loadItem() {
    Main* m = Main::current();
    if (!m || !_frame) return;
    const int n = m->_maxFloorNum - m->_minFloorNum + 1;
    const double h = _frame->getContentSize().height;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (int i = m->_minFloorNum; i <= m->_maxFloorNum; ++i) {
        // Rows count from 1 at the lowest floor: with floors 2 to 5, floor 4 is row 3 of 4.
        const double y = rowY(i - m->_minFloorNum + 1, n, h);
        const bool current = i == m->_nowIndex;
        std::shared_ptr<engine::Sprite> button;
        if (current) {
            // A plain sprite without a callback, so it cannot be chosen. It still goes into
            // _items, which lets changeDisplay take its mark away.
            button = engine::Sprite::create(framePicture(true));
        } else {
            button = common::ScreenButton::create(framePicture(false), [weak, i] {
                if (auto self = std::dynamic_pointer_cast<PopupElevator>(weak.lock())) self->touchSelectFrame(i);
            });
        }
        button->setPosition(kButtonX, y + 1);
        button->setScale(_btnSize);
        auto label = engine::Sprite::create("common/elevator/floornum" + std::to_string(i) + ".png");
        label->setPosition(kLabelAt);
        button->addChild(label, 1);
        _frame->addChild(button, 1);
        _items[i] = button;
        auto icon = engine::Sprite::create("common/elevator/s_" + std::to_string(i) + ".png");
        icon->setPosition(kIconX, y);
        icon->setScale(kIconSize);
        icon->setColor(kIconTint);
        _frame->addChild(icon, 5);
    }
}

void PopupElevator::touchSelectFrame(int floor) {
    if (_isTouch) return;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    changeDisplay(floor);
    auto it = _items.find(floor);
    if (it == _items.end()) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    it->second->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1, 0.8 * _btnSize), engine::ScaleTo::create(0.1, _btnSize),
         engine::CallFunc::create([weak, floor] {
             if (auto self = std::dynamic_pointer_cast<PopupElevator>(weak.lock())) self->onFloorButton(floor);
         })}));
}

void PopupElevator::changeDisplay(int floor) {
    for (auto& [i, button] : _items) button->setPicture(framePicture(i == floor));
}

void PopupElevator::onFloorButton(int floor) {
    setTouchEnabled(false);
    quit(true);
    Main* m = Main::current();
    if (m)
        if (auto elevator = m->_elevator.lock()) elevator->roleChangeFloor(floor);
    zk::Analytics::instance().event("elevator_floor", {{"floor", floor}});
    floorScrollview(floor);
}

void PopupElevator::floorScrollview(int floor) {
    Main* m = Main::current();
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!m || !root) return;
    const int now = m->_nowIndex;
    const int d = std::abs(floor - now);
    const double dir = floor > now ? 1 : -1;
    m->_noTouch = true;
    if (const std::string snd = runSound(d); !snd.empty()) zk::soundEffect().play(snd);
    m->loadFalseFloor(true);
    const engine::Vec2 p = root->getPosition();
    // Going from floor 1 to 3 gives minus two scaled floor heights: the world sinks while the view
    // rises.
    const double run = (now - floor) * common::MultiFloorLayer::kFloorHeight * zk::Globals::instance().KORVEL_BG_SCALE2;
    using engine::Ease;
    using engine::Easing;
    std::weak_ptr<engine::Node> layer = m->weak_from_this();
    // For that trip dir is 1: the first move stops kShort above the target, the second closes the
    // gap, and the bounce goes kBounce up and back, so the net shift is exactly run. The times add
    // up to 2 * 0.7 + 0.9 = 2.3 s, which runTime must keep matching.
    root->runAction(engine::Sequence::create(
        {Ease::create(engine::MoveTo::create(d * 0.7, {p.x, p.y + run + dir * kShort}), Easing(Easing::Curve::In, 2)),
         Ease::create(engine::MoveBy::create(0.2, {0, -dir * kShort}), Easing(Easing::Curve::Out, 2)),
         engine::CallFunc::create([] { zk::soundEffect().play(kArriveSound); }),
         Ease::create(engine::MoveBy::create(0.4, {0, dir * kBounce}), Easing(Easing::Curve::In, 1)),
         Ease::create(engine::MoveBy::create(0.3, {0, -dir * kBounce}), Easing(Easing::Curve::Out, 1)),
         engine::CallFunc::create([layer, floor] {
             if (auto self = std::dynamic_pointer_cast<Main>(layer.lock())) self->enterNextFloor(floor, true, true);
         })}));
}

void PopupElevator::afterQuit() {
    // After a choice the elevator is already carrying out the trip, so its door is left alone
    // here.
    if (_isTouch) return;
    if (Main* m = Main::current())
        if (auto elevator = m->_elevator.lock()) elevator->autoCloseAction();
}

}  // namespace korvel_mall
