/*
 * Draws the lamp from fixed pictures and six stripes inside a clipping node, and keeps the stripes
 * climbing as a ring. Each stripe runs its own move to kTop, is then put one gap below the lowest
 * stripe, becomes the lowest itself and starts again. _isOpen guards starting and stopping, and
 * _firstRevolve carries the ring's order across a pause.
 */
#include "locations/korvel_mall/app/select/node/S_shopBarber_lamp.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace korvel_mall {
namespace {

std::string picture(const char* file) { return std::string(S_shopBarber_lamp::kFolder) + file; }

std::shared_ptr<engine::Sprite> addPicture(engine::Node& on, const char* file, engine::Vec2 at, int z) {
    auto s = engine::Sprite::create(picture(file));
    s->setPosition(at);
    on.addChild(s, z);
    return s;
}

}  // namespace

void S_shopBarber_lamp::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_shopBarber_lamp";
    _ignoreDetect = true;
}

void S_shopBarber_lamp::loadOther() {
    setContentSize({68, 166});
    addPicture(*this, "base.png", {35, 147}, 10);
    addPicture(*this, "base.png", {35, 14.7}, 0);
    addPicture(*this, "cover.png", {35, 78.5}, 5);
    _light = addPicture(*this, "light.png", {38, 78.5}, 5);
    _light->setVisible(false);
    auto stencil = engine::Sprite::create(picture("clip.png"));
    stencil->setPosition(37, 78.5);
    _clip = engine::ClippingNode::create(stencil);
    _clip->setInverted(false);
    _clip->setAlphaThreshold(0);
    addChild(_clip, 5);
    _revolveTb.clear();
    // The stripes start at y -60, -20, 20, 60, 100 and 140, so the first one in the list is the
    // lowest and is the one new arrivals line up under.
    for (int i = 1; i <= 6; ++i) _revolveTb.push_back(addPicture(*_clip, "revolve.png", {36, -60.0 + kGap * (i - 1)}, 0));
    _firstRevolve = _revolveTb.front();
}

void S_shopBarber_lamp::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    startRevolveMove();
}

bool S_shopBarber_lamp::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isOpen) stopRevolveMove();
    else startRevolveMove();
    return true;
}

void S_shopBarber_lamp::startRevolveMove() {
    // A second start would give every stripe a second move on top of the running one.
    if (_isOpen) return;
    _isOpen = true;
    if (_light) _light->setVisible(true);
    for (const auto& stripe : _revolveTb) revolveMove(stripe);
}

void S_shopBarber_lamp::stopRevolveMove() {
    if (!_isOpen) return;
    _isOpen = false;
    if (_light) _light->setVisible(false);
    // Stopping leaves positions and _firstRevolve as they are, so a restart measures the remaining
    // distance from where each stripe stands.
    for (const auto& stripe : _revolveTb) stripe->stopAllActions();
}

void S_shopBarber_lamp::revolveMove(const std::shared_ptr<engine::Sprite>& stripe) {
    // The duration follows from the distance, which gives all stripes one speed and keeps their
    // gaps: from y 140 the way is 31 and takes 31 / 30, about 1.03 seconds.
    const double distance = kTop - stripe->getPositionY();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Sprite> weakStripe = stripe;
    stripe->runAction(engine::Sequence::create(
        {engine::MoveTo::create(distance > 0 ? distance / kSpeed : 0, {stripe->getPositionX(), kTop}),
         engine::CallFunc::create([weak, weakStripe] {
             auto self = std::dynamic_pointer_cast<S_shopBarber_lamp>(weak.lock());
             auto s = weakStripe.lock();
             if (!self || !s) return;
             const auto lowest = self->_firstRevolve.lock();
             // When the stripe from 140 arrives, the one from -60 has climbed 31 to about -29, so
             // the arrival goes to -69. Its next climb is 240, six gaps, and takes 8 seconds.
             s->setPositionY((lowest ? lowest->getPositionY() : kTop) - kGap);
             self->_firstRevolve = s;
             self->revolveMove(s);
         })}));
}

}  // namespace korvel_mall
