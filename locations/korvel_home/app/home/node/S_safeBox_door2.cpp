#include "locations/korvel_home/app/home/node/S_safeBox_door2.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/S_safeBox.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
constexpr const char* kSafeOpenSound = "sfx26104038";
constexpr const char* kSafeCloseSound = "sfx26104039";
constexpr const char* kCompartmentOpenSound = "sfx26104053";
constexpr const char* kCompartmentCloseSound = "sfx26104054";
constexpr double kClipDepth = 2000;
constexpr double kDoorDepth = 50;
constexpr engine::Vec2 kStencilPlace{59.5, 31};
constexpr double kStencilScale = 1.03;
constexpr engine::Vec2 kDoorPlace{60, 31};
constexpr double kDoorScale = 1.02;
constexpr double kSlideTime = 0.3;
// The closing door settles with a small bounce.
constexpr double kBounce = 2;
constexpr double kBounceUpTime = 0.06;
constexpr double kBounceDownTime = 0.03;
}  // namespace

void S_safeBox_door2::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _status = common::Params::integer(params, "status", kClosed);
    _doorImgPath = "home/static/safebox/door/" + std::to_string(_tag) + ".png";
    _pos = _position;
}

void S_safeBox_door2::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_safeBox_door2::loadOther() {
    _stencil = engine::Sprite::create(_doorImgPath);
    _stencil->setScale(kStencilScale);
    _stencil->setPosition(kStencilPlace);
    _clip = engine::ClippingNode::create(_stencil);
    _clip->setAlphaThreshold(0);
    _clip->setInverted(false);
    addChild(_clip, kClipDepth);
    _door = engine::Sprite::create(_doorImgPath);
    _door->setScale(kDoorScale);
    _door->setPosition(kDoorPlace);
    _clip->addChild(_door, kDoorDepth);
}

void S_safeBox_door2::initData() {
    if (_status != kOpen) return;
    setPositionY(_pos.y + kSlide);
    _stencil->setPositionY(kRestoredStencilY);
}

void S_safeBox_door2::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    // The door that registers last is the one the safe works with; in the home's layout
    // that is the safe's own door, whose record follows the compartment's.
    if (Main* main = Main::current()) main->_safeBoxDoor = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_safeBox_door2::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_tag == kCompartmentDoor) {
        doorEvent();
    } else if (Main* main = Main::current()) {
        if (auto safe = std::dynamic_pointer_cast<S_safeBox>(main->_safeBox.lock())) safe->operationKey();
    }
    return true;
}

engine::Rect S_safeBox_door2::getInteractiveBox() const {
    if (_status != kOpen) return getWorldBoundingBox();
    // The open door has slid out of its window: only what still stands above the cut
    // takes drops (nothing at all when the cut is taller than the door).
    const engine::Size s = getContentSize();
    const double bottom = kOpenBoxCut;
    const double top = std::max(bottom, s.height);
    const engine::Vec2 a = convertToWorldSpace({0, bottom});
    const engine::Vec2 b = convertToWorldSpace({s.width, top});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool S_safeBox_door2::staticJudgeNode(common::DynamicNode& node, bool) {
    if (_tag == kSafeDoor && node._categoryName == "d_key") {
        if (Main* main = Main::current()) {
            if (auto safe = std::dynamic_pointer_cast<S_safeBox>(main->_safeBox.lock())) {
                safe->operationSafeBox(node);
                return true;
            }
        }
    }
    placeFloor(node, 0, true);
    return true;
}

bool S_safeBox_door2::doorEvent(std::function<void()> callback) {
    if (_isDoorMove) return false;
    _isDoorMove = true;
    _status = _status == kClosed ? kOpen : kClosed;
    if (_status == kClosed) closeDoor(std::move(callback));
    else openDoor(std::move(callback));
    // Written into the record; the layout reaches the store with the next save. The
    // record keeps the closed place.
    setParam("status", _status);
    return true;
}

void S_safeBox_door2::openDoor(std::function<void()> callback) {
    zk::soundEffect().play(_tag == kSafeDoor ? kSafeOpenSound : kCompartmentOpenSound);
    // The stencil moves down as the door moves up, so the window stays where it is and
    // the door slides up out of it.
    zk::A::at(_stencil, {{"moveBy", kSlideTime, engine::Vec2{0, -kSlide}}});
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"moveBy", kSlideTime, engine::Vec2{0, kSlide}}, {"fn", [weak, callback] {
                         if (auto self = std::dynamic_pointer_cast<S_safeBox_door2>(weak.lock())) self->slideEnded(callback);
                     }}});
}

void S_safeBox_door2::closeDoor(std::function<void()> callback) {
    zk::soundEffect().play(_tag == kSafeDoor ? kSafeCloseSound : kCompartmentCloseSound);
    zk::A::at(_stencil, {{"moveBy", kSlideTime, engine::Vec2{0, kSlide}},
                         {"moveBy", kBounceUpTime, engine::Vec2{0, -kBounce}},
                         {"moveBy", kBounceDownTime, engine::Vec2{0, kBounce}}});
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"moveBy", kSlideTime, engine::Vec2{0, -kSlide}},
                     {"moveBy", kBounceUpTime, engine::Vec2{0, kBounce}},
                     {"moveBy", kBounceDownTime, engine::Vec2{0, -kBounce}},
                     {"fn", [weak, callback] {
                         if (auto self = std::dynamic_pointer_cast<S_safeBox_door2>(weak.lock())) self->slideEnded(callback);
                     }}});
}

void S_safeBox_door2::slideEnded(const std::function<void()>& callback) {
    // The slide ends exactly on its place, however the frames fell.
    if (_status == kClosed) {
        setPosition(_pos);
        _stencil->setPosition(kStencilPlace);
    } else {
        setPositionY(_pos.y + kSlide);
    }
    _isDoorMove = false;
    if (callback) callback();
}

}  // namespace korvel_home
