/*
 * Builds one enlarged finger and records what is done to its nail. Everything laid on the nail
 * hangs under _nailNode, whose origin is the nail's middle, so one draw of that node captures it
 * all. Polish is not kept as nodes: each dab is stamped into _polishPicture, which _polish shows.
 * onRender has to run before patterns, shapes or ornaments are applied, since it creates the nodes
 * they work on.
 */
#include "locations/korvel_mall/app/beautyroom/popup/Finger.h"

#include <cmath>

#include "common/records/Params.h"
#include "locations/korvel_mall/app/beautyroom/popup/Hand.h"
#include "locations/korvel_mall/app/beautyroom/popup/ItemNail.h"
#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"

namespace korvel_mall::beautyroom {

std::string Finger::shapePicture(int id) { return "beautyroom/nail/item3/nail" + std::to_string(id) + ".png"; }
std::string Finger::patternPicture(int id) { return "beautyroom/nail/item2/pattern" + std::to_string(id) + ".png"; }
std::string Finger::fingerPicture(int handId, int fingerId) {
    return "beautyroom/nail/hand" + std::to_string(handId) + "/finger" + std::to_string(fingerId) + ".png";
}

std::shared_ptr<Finger> Finger::create(int handId, PopupNail& popup, int fingerId) {
    auto finger = zk::create<Finger>({{"id", handId}, {"fingerId", fingerId}});
    // The link back is weak because the popup owns its finger; two strong links would keep both
    // alive. shared_from_this needs the popup to be held by a shared_ptr already.
    if (finger) finger->_popup = std::static_pointer_cast<PopupNail>(popup.shared_from_this());
    return finger;
}

void Finger::ctor(const nlohmann::json& params) {
    zk::Class<engine::Node>::ctor(params);
    _handId = common::Params::integer(params, "id", 1);
    _fingerId = common::Params::integer(params, "fingerId", 1);
    setAnchorPoint({0.5, 0.5});
}

void Finger::onRender() {
    zk::Class<engine::Node>::onRender();
    _fingerPic = engine::Sprite::create(fingerPicture(_handId, _fingerId));
    const engine::Size size = _fingerPic->getContentSize();
    setContentSize(size);
    _fingerPic->setPosition(size.width / 2, size.height / 2);
    addChild(_fingerPic, 0);

    _nailNode = engine::Node::create();
    _nailNode->setPosition(kNailPoint);
    addChild(_nailNode, 1);
    _nail = engine::Sprite::create(shapePicture(_shape));
    _nailNode->addChild(_nail, 0);

    _nailClip = engine::ClippingNode::create(nailStencil());
    _nailClip->setAlphaThreshold(0);
    _nailNode->addChild(_nailClip, 1);
    _polish = engine::Sprite::create();
    _nailClip->addChild(_polish, 0);
    _pattern = engine::Sprite::create();
    _pattern->setVisible(false);
    _nailClip->addChild(_pattern, 1);

    _dab = engine::DrawNode::create();
    // _dab has to exist by now, because makePolishPicture hangs it in the dab's clip. The call
    // also gives _polish its first picture.
    makePolishPicture(_nail->getContentSize());
}

std::shared_ptr<engine::Sprite> Finger::nailStencil() const { return engine::Sprite::create(shapePicture(_shape)); }

void Finger::makePolishPicture(const engine::Size& size) {
    std::unique_ptr<engine::RenderTexture> picture = engine::RenderTexture::create(size);
    if (!picture) return;
    // The polish so far comes along, centred, when the nail changes its size.
    if (_polishPicture) {
        // With an old picture of 80 by 100 and a new one of 100 by 120, the old middle goes to
        // (50, 60). This comes before the move below, which releases the old picture.
        auto old = engine::Sprite::createWithTexture(_polishPicture->texture());
        old->setPosition(picture->pixelsWide() / 2.0, picture->pixelsHigh() / 2.0);
        picture->drawNodes({old.get()}, {0, 0});
    }
    _polishPicture = std::move(picture);
    _polish->setTexture(_polishPicture->texture());
    // The one dab node is reused, so it leaves the old clip before it joins the new one.
    if (_dabClip) _dabClip->removeAllChildren(false);
    auto stencil = nailStencil();
    stencil->setPosition(_polishPicture->pixelsWide() / 2.0, _polishPicture->pixelsHigh() / 2.0);
    _dabClip = engine::ClippingNode::create(stencil);
    _dabClip->setAlphaThreshold(0);
    _dabClip->addChild(_dab);
}

bool Finger::polishNail(const engine::Vec2& worldPoint, int id) {
    const std::optional<engine::Color3> colour = ItemNail::getNailColorValue(id);
    if (!_polishPicture || !colour || !_nail) return false;
    _stroking = true;
    const engine::Vec2 local = _nailNode->convertToNodeSpace(worldPoint);
    const double w = _polishPicture->pixelsWide(), h = _polishPicture->pixelsHigh();
    // Moves the origin from the nail's middle to the picture's corner: on a nail of 80 by 100,
    // local (-10, 20) becomes (30, 70).
    const engine::Vec2 at{local.x + w / 2, local.y + h / 2};
    const double r = kDabRadius;
    // A dab centred just outside can still reach the nail: x = -14 is painted, x = -15 is not. In
    // this margin the method paints but returns false.
    if (at.x < -r || at.y < -r || at.x > w + r || at.y > h + r) return false;
    _dab->clear();
    _dab->drawDot(at, r, {colour->r, colour->g, colour->b, 255});
    _polishPicture->drawNodes({_dabClip.get()}, {0, 0});
    return at.x >= 0 && at.y >= 0 && at.x <= w && at.y <= h;
}

void Finger::setPattern(int id) {
    _patternId = id;
    _pattern->setPicture(patternPicture(id));
    _pattern->setScale(_patternScale);
    _pattern->setVisible(true);
}

void Finger::setPatternScale(double scale) {
    _patternScale = scale;
    if (_pattern) _pattern->setScale(scale);
}

void Finger::setNail(int id) {
    // _shape comes first because nailStencil reads it, and makePolishPicture comes last because it
    // needs the new picture's size.
    _shape = id;
    _nail->setPicture(shapePicture(id));
    _nailClip->setStencil(nullptr);
    _nailClip->setStencil(nailStencil());
    makePolishPicture(_nail->getContentSize());
}

void Finger::addOrnament(engine::Node& copy) {
    // Keeps the node alive between leaving its old parent and joining the nail.
    std::shared_ptr<engine::Node> keep = copy.shared_from_this();
    engine::Node* from = copy.getParent();
    const engine::Vec2 world = from ? from->convertToWorldSpace(copy.getPosition()) : copy.getPosition();
    const engine::Rect box = copy.getWorldBoundingBox();
    const double worldWidth = box.size.width;
    copy.removeFromParent(false);
    _nailNode->addChild(keep, kOrnamentZ);
    keep->setPosition(_nailNode->convertToNodeSpace(world));
    // Same size on screen as it was let go.
    const engine::Rect now = keep->getWorldBoundingBox();
    // A copy 60 wide when let go that measures 90 here at scale 0.5 gets 0.5 * 60 / 90, about
    // 0.33. A zero width skips the step, which also avoids a division by zero.
    if (now.size.width > 0 && worldWidth > 0) keep->setScale(keep->getScaleX() * worldWidth / now.size.width);
    _ornaments.push_back(keep);
}

void Finger::shotNail() {
    auto popup = _popup.lock();
    if (!popup || !popup->_hand || !_nail) return;
    const engine::Size size = _nail->getContentSize();
    std::shared_ptr<engine::RenderTexture> shot = engine::RenderTexture::create(size);
    if (!shot) return;
    // The origin is the nail box's corner in finger units: for a nail of 80 by 100 it is (60,
    // 240), which puts the nail's middle at (40, 50) in the picture. Whatever sticks out of that
    // box is cut off.
    shot->drawNodes({_nailNode.get()}, {kNailPoint.x - size.width / 2, kNailPoint.y - size.height / 2});
    popup->_hand->takeNail(_fingerId, std::move(shot));
}

}  // namespace korvel_mall::beautyroom
