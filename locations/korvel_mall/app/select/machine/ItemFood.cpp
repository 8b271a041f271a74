/*
 * Turns a drag from the food bar into a food on a skewer. Once the drag copy exists, a poll
 * started by movedEven looks every 0.1 s for a skewer it meets and then starts a one-second hover
 * count on that skewer. When the count is full, or the finger lifts over a skewer, sendTo hands
 * the copy over; a release elsewhere goes to fallDown. Both timers end through stopChecks, which
 * also readies the flags for the next drag.
 */
#include "locations/korvel_mall/app/select/machine/ItemFood.h"

#include "common/popups/BaseScrollview.h"
#include "common/records/Params.h"
#include "locations/korvel_mall/app/select/machine/Barbecue.h"
#include "locations/korvel_mall/app/select/machine/BarbecueStick.h"
#include "locations/korvel_mall/app/select/popup/PopupBarbecue.h"
#include "zk/core/Class.h"
#include "zk/geometry/ND.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

constexpr const char* kPollKey = "stickCheck";
constexpr const char* kHoverKey = "stickHover";

}  // namespace

void ItemFood::ctor(const nlohmann::json& params) {
    common::BaseItem::ctor(params);
    _moveImagePre = common::Params::text(params, "moveImagePre", Barbecue::kFoodPrefix);
    _imgNum = common::Params::integer(params, "imgNum", Barbecue::frameCount(_id));
}

void ItemFood::createContent() {
    const engine::Size& size = getContentSize();
    _content = engine::Sprite::create(_image);
    _content->setPosition(size.width / 2 + 3, size.height / 2);
    addChild(_content, 1);
}

std::shared_ptr<PopupBarbecue> ItemFood::popup() const { return std::dynamic_pointer_cast<PopupBarbecue>(_popup.lock()); }

int ItemFood::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    auto bar = _scrollView.lock();
    auto p = popup();
    // The cell, the popup and the bar each have their own lock, and a hidden picture refuses the
    // touch as well.
    if (!_canTouch || !p || !p->_canTouch || !bar || !bar->_canTouch || !_content || !_content->isVisible())
        return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    return common::BaseItem::onTouchBegan(x, y, touches);
}

void ItemFood::playClickSound() { zk::soundEffect().play(kPickSound); }

void ItemFood::beganEven(double, double) { _isTouch = true; }

std::shared_ptr<engine::Node> ItemFood::createMoveNode(double, double) {
    auto p = popup();
    if (!p) return nullptr;
    auto food = zk::create<Barbecue>(
        {{"imgName", _image}, {"id", _id}, {"moveImagePre", _moveImagePre}, {"imgNum", _imgNum}});
    if (!food) return nullptr;
    // The food reports to this popup when it has settled on a skewer.
    food->setPopup(*p);
    food->setScale(kCopyScale);
    food->_currentIndex = 1;
    return food;
}

void ItemFood::movedEven(double x, double y) {
    common::BaseItem::movedEven(x, y);
    // Runs on every move, so the flag keeps it to one poll per drag.
    if (_hasOpenCheck || !_move) return;
    _hasOpenCheck = true;
    _checkCrashAction = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule([weak](double) {
        if (auto self = std::static_pointer_cast<ItemFood>(weak.lock())) self->pollStick();
    }, kPollKey, kCheckInterval);
}

std::shared_ptr<BarbecueStick> ItemFood::checkCrash() const {
    auto food = std::dynamic_pointer_cast<Barbecue>(_move);
    auto p = popup();
    if (!food || !p || food->_addSuccess) return nullptr;
    const double w = food->getContentSize().width;
    // Narrow foods get a larger hit factor: a width of 60 gives 90 / 60 = 1.5, while 80 and up use
    // 1.1. A zero width also takes 1.1, which avoids the division.
    const double factor = w > 0 && w < kNarrowWidth ? 90 / w : 1.1;
    for (const auto& stick : p->_stickList)
        if (stick && !stick->isFull() && zk::ND::detectCollision(*food, *stick, factor, kStickFactor)) return stick;
    return nullptr;
}

void ItemFood::pollStick() {
    if (!_move || _hasDelayAction) return;
    if (auto stick = checkCrash()) startHover(stick);
}

void ItemFood::startHover(const std::shared_ptr<BarbecueStick>& stick) {
    _hasDelayAction = true;
    _hoverStick = stick;
    _hoverTime = 0;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule([weak](double) {
        if (auto self = std::static_pointer_cast<ItemFood>(weak.lock())) self->hoverTick();
    }, kHoverKey, kCheckInterval);
}

void ItemFood::hoverTick() {
    auto stick = _hoverStick.lock();
    if (!stick || !_move || checkCrash() != stick) {
        // Moved off that skewer (or it filled up): the wait starts again at the next hit.
        unschedule(kHoverKey);
        _hasDelayAction = false;
        return;
    }
    _hoverTime += kCheckInterval;
    // Ten additions of 0.1 come out just under 1 in floating point; the margin lets the tenth tick
    // count.
    if (_hoverTime + 1e-6 < kHoverSeconds) return;
    _beganPos.reset();
    _isMoveUi = false;
    appear();
    sendTo(*stick);
}

void ItemFood::stopChecks() {
    unschedule(kPollKey);
    unschedule(kHoverKey);
    _hasOpenCheck = false;
    _checkCrashAction = false;
    _hasDelayAction = false;
}

void ItemFood::sendTo(BarbecueStick& stick) {
    stopChecks();
    auto food = std::dynamic_pointer_cast<Barbecue>(_move);
    // Cleared before the slide, so the release that follows a full hover finds no copy to drop.
    _move.reset();
    if (food) food->addMoveNodeToStick(stick);
}

void ItemFood::endedEven(double, double) {
    // Asked while _move still holds the copy; a release over a skewer needs no hover time.
    auto stick = checkCrash();
    stopChecks();
    if (!_move) return;
    if (stick) sendTo(*stick);
    else fallDown();
}

}  // namespace korvel_mall
