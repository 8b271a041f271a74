/*
 * Draws the whole hand, turns a tap on a finger into the popup's fingerEnter, and later wears the
 * nail painted on that finger. A captured nail arrives in two steps: takeNail stores it and
 * addNewNail puts it on the hand, so the change can wait until the raised finger has slid away.
 * onRender has to come first, since it fills the finger, nail and size arrays that the other steps
 * index.
 */
#include "locations/korvel_mall/app/beautyroom/popup/Hand.h"

#include "common/records/Params.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"
#include "zk/geometry/ND.h"

namespace korvel_mall::beautyroom {
namespace {

// The fingers' places on the hand picture (thumb first), hand units, and where each
// finger's nail sits on its finger.
const engine::Vec2 kFingerAt[Hand::kFingers] = {{60, 150}, {140, 250}, {220, 275}, {300, 255}, {375, 205}};
const engine::Vec2 kNailOnFinger{35, 120};

}  // namespace

std::string Hand::handPicture(int handId) { return "beautyroom/nail/hand" + std::to_string(handId) + "/hand.png"; }
std::string Hand::fingerPicture(int handId, int fingerId) {
    return "beautyroom/nail/hand" + std::to_string(handId) + "/f" + std::to_string(fingerId) + ".png";
}
std::string Hand::nailPicture(int handId, int fingerId) {
    return "beautyroom/nail/hand" + std::to_string(handId) + "/n" + std::to_string(fingerId) + ".png";
}

std::shared_ptr<Hand> Hand::create(int handId, PopupNail& popup) {
    auto hand = zk::create<Hand>({{"id", handId}});
    if (hand) hand->_popup = std::static_pointer_cast<PopupNail>(popup.shared_from_this());
    return hand;
}

void Hand::ctor(const nlohmann::json& params) {
    zk::Class<engine::Node>::ctor(params);
    _handId = common::Params::integer(params, "id", 1);
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
}

void Hand::onRender() {
    zk::Class<engine::Node>::onRender();
    _palm = engine::Sprite::create(handPicture(_handId));
    const engine::Size size = _palm->getContentSize();
    setContentSize(size);
    _palm->setPosition(size.width / 2, size.height / 2);
    addChild(_palm, 0);
    for (int i = 0; i < kFingers; ++i) {
        auto finger = engine::Sprite::create(fingerPicture(_handId, i + 1));
        finger->setPosition(kFingerAt[i]);
        addChild(finger, 1);
        auto nail = engine::Sprite::create(nailPicture(_handId, i + 1));
        nail->setPosition(kNailOnFinger);
        finger->addChild(nail, 1);
        _fingers[static_cast<std::size_t>(i)] = finger;
        _nails[static_cast<std::size_t>(i)] = nail;
        // Recorded before a captured picture replaces this one, because addNewNail needs the first
        // size.
        _nailSizes[static_cast<std::size_t>(i)] = nail->getContentSize();
    }
}

int Hand::onTouchBegan(double x, double y, const engine::TouchEvent&) {
    auto popup = _popup.lock();
    if (!popup) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    // The front-most finger under the point (the later ones are drawn over the earlier).
    for (int i = kFingers - 1; i >= 0; --i) {
        if (!zk::ND::isPointInNode(*_fingers[static_cast<std::size_t>(i)], x, y)) continue;
        // The touch is taken even when no finger may be chosen, so it does not go on to what lies
        // behind.
        if (popup->canChooseFinger()) popup->fingerEnter(i + 1);
        return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
    }
    // A touch on the palm is the hand's too, so it never closes the popup.
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

bool Hand::hitTest(const engine::Vec2& worldPoint) const {
    // The hand's own box is only the palm picture's size, so the fingers are tested too. Before
    // onRender their pointers are empty and are skipped.
    if (zk::ND::isPointInNode(*this, worldPoint.x, worldPoint.y)) return true;
    for (const auto& finger : _fingers)
        if (finger && zk::ND::isPointInNode(*finger, worldPoint.x, worldPoint.y)) return true;
    return false;
}

void Hand::takeNail(int fingerId, std::shared_ptr<engine::RenderTexture> picture) {
    // A capture that has not been shown yet is replaced.
    _newNailFinger = fingerId;
    _newNail = std::move(picture);
}

void Hand::addNewNail() {
    if (!_newNail || _newNailFinger < 1 || _newNailFinger > kFingers) return;
    const auto i = static_cast<std::size_t>(_newNailFinger - 1);
    engine::Sprite& nail = *_nails[i];
    const engine::Size was = _nailSizes[i];
    nail.setTexture(_newNail->texture());
    // The captured nail is drawn at the size of the hand's nail.
    const engine::Size now = nail.getContentSize();
    // For a hand nail of 30 by 40 and a captured one of 120 by 100 the scales are 0.25 and 0.4.
    // The target comes from _nailSizes, so repeated visits to a finger do not add up.
    if (now.width > 0 && now.height > 0) nail.setScale(was.width / now.width, was.height / now.height);
    // The map owns the picture while the nail shows its texture. An older picture of this finger
    // is given up only now, after the nail has switched to the new one.
    _shownNails[_newNailFinger] = std::move(_newNail);
    _newNail.reset();
    // With nothing pending, another addNewNail does nothing.
    _newNailFinger = 0;
}

void Hand::enter() {
    setVisible(true);
    stopAllActions();
    setScale(0.95);
    runAction(engine::ScaleTo::create(0.2, 1));
}

}  // namespace korvel_mall::beautyroom
