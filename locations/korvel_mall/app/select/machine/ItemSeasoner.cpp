/*
 * Lets a bottle be dragged about and pour for as long as it is held. createMoveNode puts a copy of
 * the bottle on the layer and starts one of two timers on it: chilli shakes and tests the spot at
 * its spout directly, while the other bottles squeeze a bendable picture and launch drops that
 * test as they fall. Both ways lead to foodTest and oilTest, which call splat where something
 * lands; splat chooses the mark that fades and, for sauce, coats the food. endedEven stops the
 * pouring and sends the copy back.
 */
#include "locations/korvel_mall/app/select/machine/ItemSeasoner.h"

#include <array>

#include "common/tool/Tool.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/select/machine/Barbecue.h"
#include "locations/korvel_mall/app/select/machine/BarbecueStick.h"
#include "locations/korvel_mall/app/select/machine/SeasonSplat.h"
#include "locations/korvel_mall/app/select/popup/PopupBarbecue.h"
#include "zk/actions/A.h"
#include "zk/core/Class.h"
#include "zk/geometry/ND.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

constexpr const char* kChilliKey = "chilli";
constexpr const char* kSqueezeKey = "squeeze";
constexpr const char* kDropKey = "dropTest";
constexpr std::array<engine::Color3, 3> kColors{{{233, 83, 66}, {253, 177, 53}, {179, 95, 42}}};
// Marks allowed per five judge points, by bottle id from 1; splat scales the number to the food.
constexpr std::array<int, 3> kMaxAmounts{6, 22, 6};

}  // namespace

void ItemSeasoner::ctor(const nlohmann::json& params) {
    common::BaseItem::ctor(params);
    const std::size_t i = _id >= 1 && _id <= 3 ? static_cast<std::size_t>(_id - 1) : 0;
    _color = kColors[i];
    _maxAmount = kMaxAmounts[i];
}

std::shared_ptr<PopupBarbecue> ItemSeasoner::popup() const {
    return std::dynamic_pointer_cast<PopupBarbecue>(_popup.lock());
}

int ItemSeasoner::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    if (!canTouchNow() || _move) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    return common::BaseItem::onTouchBegan(x, y, touches);
}

void ItemSeasoner::playClickSound() { zk::soundEffect().play(isChilli() ? "sfx26104028" : "sfx26103008"); }

void ItemSeasoner::beganEven(double, double) {
    _isTouch = true;
    // Drops a hold left from an earlier drag, so the new pour can be heard from its first tick.
    _pourJamSound.reset();
}

std::shared_ptr<engine::Node> ItemSeasoner::createMoveNode(double x, double y) {
    auto layer = _layer.lock();
    if (!layer) return nullptr;
    auto bottle = engine::Sprite::create(_image);
    bottle->setScale(kCopyScale);
    layer->addChild(bottle, kCopyZ);
    _beginPos = layer->convertToNodeSpace({x, y});
    bottle->setPosition(_beginPos);
    bottle->setRotation(kTilt);
    _squeezeStep = 0;
    _squeezeDepth = kSqueezeDepth;
    if (isChilli()) startChilli(*bottle);
    else startSqueeze(*bottle);
    return bottle;
}

// --- pouring ---

void ItemSeasoner::startChilli(engine::Sprite& bottle) {
    const engine::Size& size = bottle.getContentSize();
    auto particle = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle("tiaoliaolz", &bottle));
    _particle = particle;
    if (particle) {
        particle->setPosition(size.width / 2, size.height);
        particle->setLocalZOrder(500);
        particle->setRotation(120);
        const engine::Color4 tint{_color.r, _color.g, _color.b, 255};
        particle->setStartColor(tint);
        particle->setEndColor(tint);
        zk::A::at(particle.get(), {{"cycle", {"rotateTo", kShakeTime, 125}, {"rotateTo", kShakeTime, 115}}});
    }
    zk::A::at(&bottle, {{"cycle", {"easing", "sineIn", zk::Step{"rotateTo", kShakeTime, -125}},
                         {"easing", "sineIn", zk::Step{"rotateTo", kShakeTime, -115}}}});
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    std::weak_ptr<engine::Node> weakBottle = bottle.weak_from_this();
    // The timer sits on the bottle copy, where endedEven can stop it. The spout is converted to
    // world space at each tick because the bottle moves and turns all the time, and food and oil
    // are both tested at that point without a drop in between.
    bottle.schedule([weakSelf, weakBottle](double) {
        auto self = std::static_pointer_cast<ItemSeasoner>(weakSelf.lock());
        auto b = weakBottle.lock();
        if (!self || !b) return;
        self->playPourSound();
        const engine::Vec2 spout = b->convertToWorldSpace({15, b->getContentSize().height + 15});
        self->foodTest(spout);
        self->oilTest(spout);
    }, kChilliKey, kChilliInterval);
}

void ItemSeasoner::startSqueeze(engine::Sprite& bottle) {
    // Skipped when this bottle already carries its bendable child. The bottle's plain picture
    // turns transparent because the child shows the same image in its place.
    if (!_poly || _poly->getParent() != &bottle) {
        bottle.setOpacity(0);
        _poly = common::Tool::loadPolySprite(_image, 3, 4);
        const engine::Size& size = bottle.getContentSize();
        _poly->setPosition(size.width / 2, size.height / 2);
        bottle.addChild(_poly);
    }
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    bottle.schedule([weakSelf](double) {
        if (auto self = std::static_pointer_cast<ItemSeasoner>(weakSelf.lock())) self->squeezeStep();
    }, kSqueezeKey, kSqueezeInterval);
}

void ItemSeasoner::squeezeStep() {
    if (!_move || !_poly) return;
    playPourSound();
    ++_squeezeStep;
    // The depth is multiplied on from step to step. If kSqueezeSteps were 4, it would go to 0.75,
    // 0.375 and 0.094 of the start; the fourth step would make it 0, but the reset below puts the
    // full depth back before it is used.
    _squeezeDepth *= static_cast<double>(kSqueezeSteps - _squeezeStep) / kSqueezeSteps;
    if (_squeezeStep == 1) launchDrop();
    if (_squeezeStep == kSqueezeSteps) {
        _squeezeStep = 0;
        _squeezeDepth = kSqueezeDepth;
    }
    const double d = _squeezeDepth;
    common::Tool::changePolySprite(*_poly, 4, d / 3, false);
    common::Tool::changePolySprite(*_poly, 6, -d / 3, true);
    common::Tool::changePolySprite(*_poly, 7, d, false);
    common::Tool::changePolySprite(*_poly, 9, -d, true);
    common::Tool::changePolySprite(*_poly, 10, d / 4, false);
    common::Tool::changePolySprite(*_poly, 12, -d / 4, true);
}

void ItemSeasoner::playPourSound() {
    // _pourJamSound doubles as a busy mark: while it is set, further ticks stay silent, until the
    // timer below clears it after kPourSoundHold.
    if (_pourJamSound || !_move) return;
    const char* id = isChilli() ? "sfx26109022" : (zk::N::random(0, 1) == 0 ? "sfx26109019" : "sfx26109020");
    _pourJamSound = zk::soundEffect().play(id);
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    scheduleOnce([weakSelf](double) {
        if (auto self = std::static_pointer_cast<ItemSeasoner>(weakSelf.lock())) self->_pourJamSound.reset();
    }, kPourSoundHold, "pourSound");
}

// --- drops ---

void ItemSeasoner::launchDrop() {
    auto bottle = _move;
    auto p = popup();
    if (!bottle || !p) return;
    const engine::Size& size = bottle->getContentSize();
    auto drop = engine::Sprite::create(kDropPicture);
    drop->setPosition(size.width / 2 - 7, size.height + 4);
    drop->setScale(0);
    drop->setColor(_color);
    // Placed in the bottle's coordinates to start at its mouth, then moved to the popup so that it
    // falls on its own while the bottle moves on. The scale is set to 0 again so the growth starts
    // from nothing, whatever the change of parent did to it.
    bottle->addChild(drop);
    common::Tool::resetParent(*drop, *p, kDropZ);
    drop->setScale(0);
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    std::weak_ptr<engine::Node> weakDrop = drop;
    auto hit = [weakSelf, weakDrop] {
        auto self = std::static_pointer_cast<ItemSeasoner>(weakSelf.lock());
        auto d = weakDrop.lock();
        if (self && d) self->vanish(*d);
    };
    // Food is tested again and again along the way, oil only once, kDropOilTest into the fall. A
    // hit on either calls vanish.
    drop->schedule([weakSelf, weakDrop, hit](double) {
        auto self = std::static_pointer_cast<ItemSeasoner>(weakSelf.lock());
        auto d = weakDrop.lock();
        if (self && d) self->foodTest(d->getParent()->convertToWorldSpace(d->getPosition()), hit);
    }, kDropKey, kDropTestInterval);
    zk::soundEffect().play(zk::N::random(0, 1) == 0 ? "sfx26103040" : "sfx26103051");
    zk::A::at(drop.get(), {{"scaleTo", kDropGrow, 0.9},
                           {"union", {"moveBy", kDropFallTime, engine::Vec2{0, -kDropFall}},
                            {"line", {"delay", kDropOilTest},
                             {"fn", [weakSelf, weakDrop, hit] {
                                  auto self = std::static_pointer_cast<ItemSeasoner>(weakSelf.lock());
                                  auto d = weakDrop.lock();
                                  if (self && d) self->oilTest(d->getParent()->convertToWorldSpace(d->getPosition()), hit);
                              }},
                             {"fadeOut", kDropFade}}},
                           {"remove"}});
}

void ItemSeasoner::vanish(engine::Node& drop) {
    // Stopping the actions also cancels an oil test still to come, so a drop that met a food can't
    // land in the oil too. It cancels the drop's removal as well, which is why the new chain ends
    // with its own.
    drop.stopAllActions();
    drop.unschedule(kDropKey);
    zk::A::at(&drop, {{"union", {"fadeTo", kVanishTime, 160}, {"easing", "sineIn", zk::Step{"scaleTo", kVanishTime, 0.0}}},
                      {"remove"}});
}

// --- where seasoning lands ---

void ItemSeasoner::foodTest(const engine::Vec2& worldPoint, const std::function<void()>& onHit) {
    auto p = popup();
    if (!p) return;
    // A point over two foods can mark both, since the search goes on after a hit; a food under the
    // point without _judgePos ends the whole search.
    for (const auto& stick : p->_stickList) {
        for (const auto& food : stick->foods()) {
            if (!zk::ND::isPointInNode(*food, worldPoint.x, worldPoint.y)) continue;
            // Still sliding onto its skewer: nothing lands yet.
            if (!food->_judgePos) return;
            const engine::Vec2 local = food->convertToNodeSpace(worldPoint);
            for (const engine::Vec2& j : *food->_judgePos) {
                if ((j - local).length() > kJudgeReach) continue;
                splat(*food, food.get(), local, !isChilli(), food->getContentSize().width / kFoodSizeUnit);
                if (onHit) onHit();
                break;
            }
        }
    }
}

void ItemSeasoner::oilTest(const engine::Vec2& worldPoint, const std::function<void()>& onHit) {
    auto p = popup();
    if (!p) return;
    // Emptied even on a miss. Oil marks start to leave in the same call that adds them, and their
    // own actions remove them, so the list needs to hold just the newest, which splat then picks.
    p->_seasonList.clear();
    if (!p->_oil || !zk::ND::isPointInNode(*p->_oil, worldPoint.x, worldPoint.y)) return;
    splat(*p, nullptr, p->convertToNodeSpace(worldPoint), true, 1);
    if (onHit) onHit();
}

void ItemSeasoner::splat(engine::Node& target, Barbecue* food, const engine::Vec2& point, bool removeAtOnce,
                         double sizeFactor) {
    auto p = popup();
    if (!p) return;
    // A draw of 8 gives scale 0.8 in the oil, and 1.0 on a food 1.25 times as wide as
    // kFoodSizeUnit.
    const double size = zk::N::random(7, 9) * 0.1 * sizeFactor;
    auto splat = SeasonSplat::create("select/4/static/machine/popup/sauce/" + std::to_string(_id) + "_1.png");
    splat->setPosition(point);
    splat->setOpacity(kSplatOpacity);
    splat->setRotation(zk::N::random(0, 360));
    splat->setScale(size);
    splat->_pos = point;
    splat->_splatSize = size;
    target.addChild(splat, kSplatZ);
    auto& list = food ? food->_seasonList[_id] : p->_seasonList[_id];
    list.push_back(splat);
    // Matters only when removeAtOnce is false. With _maxAmount 6 and a food of nine judge points
    // the limit is 6 * 9 / 5 = 10.8, so the eleventh mark pushes out the oldest.
    const double limit = food && food->_judgePos ? _maxAmount * static_cast<double>(food->_judgePos->size()) / 5 : 0;
    if (!removeAtOnce && static_cast<double>(list.size()) <= limit) return;
    std::shared_ptr<SeasonSplat> leaving;
    // Fading marks stay in the list until they are gone, so the search passes over them and takes
    // the oldest of the rest; for sauce that is the mark just added.
    for (const auto& w : list)
        if (auto s = std::dynamic_pointer_cast<SeasonSplat>(w.lock()); s && !s->_willRemove) {
            leaving = s;
            break;
        }
    if (!leaving) return;
    leaving->_willRemove = true;
    std::weak_ptr<engine::Node> weakFood = food ? food->weak_from_this() : std::weak_ptr<engine::Node>{};
    std::weak_ptr<engine::Node> weakLeaving = leaving;
    const int id = _id;
    // Takes the leaving splat out of whichever list holds it, and removes it.
    auto drop = [weakFood, weakLeaving, id, popupWeak = std::weak_ptr<engine::Node>(p)] {
        auto s = weakLeaving.lock();
        if (!s) return;
        std::vector<std::weak_ptr<engine::Sprite>>* from = nullptr;
        if (auto f = std::static_pointer_cast<Barbecue>(weakFood.lock())) from = &f->_seasonList[id];
        else if (auto pp = std::static_pointer_cast<PopupBarbecue>(popupWeak.lock())) from = &pp->_seasonList[id];
        if (from) std::erase_if(*from, [&s](const std::weak_ptr<engine::Sprite>& w) { return w.lock() == s; });
        s->removeFromParent();
    };
    if (isChilli()) {
        zk::A::at(leaving.get(), {{"union", {"scaleTo", 1.0, 1.2 * leaving->_splatSize}, {"fadeOut", 1.0}},
                                  {"fn", drop}});
        return;
    }
    zk::soundEffect().play(kCoatSound);
    const int layer = jamLayer();
    // The lasting coat starts now; the smear follows 0.5 s later and shows only if the layer has
    // had no second coat by then. In the oil there is no food, so neither happens.
    if (food) food->addJam(layer);
    const engine::Vec2 at = point;
    zk::A::at(leaving.get(), {{"union", {"scaleTo", 0.5, 1.2 * leaving->_splatSize}, {"fadeTo", 0.5, 40}},
                              {"fn", [weakFood, layer, at] {
                                   if (auto f = std::static_pointer_cast<Barbecue>(weakFood.lock())) f->addTemporaryJam(layer, at);
                               }},
                              {"fn", drop}});
}

// --- letting go ---

void ItemSeasoner::endedEven(double, double) {
    // Taking the copy out of _move first makes squeezeStep and playPourSound do nothing from here
    // on.
    std::shared_ptr<engine::Node> bottle = std::move(_move);
    _move.reset();
    if (_particle) {
        _particle->removeFromParent();
        _particle.reset();
    }
    // With no copy to fly back, the bottle's own picture shows again at once; otherwise it waits
    // until the copy arrives.
    if (!bottle || !bottle->getParent()) {
        if (_content) _content->setVisible(true);
        return;
    }
    // The copy stays on screen for kBackTime, so its shaking has to stop or it would fight the
    // turn back to 0, and a timer left on it would go on pouring.
    bottle->stopAllActions();
    bottle->unschedule(kChilliKey);
    bottle->unschedule(kSqueezeKey);
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    zk::A::at(bottle.get(), {{"union", {"jumpTo", kBackTime, _beginPos, 30, 1}, {"rotateTo", kBackTime, 0}},
                             {"fn", [weakSelf] {
                                  auto self = std::static_pointer_cast<ItemSeasoner>(weakSelf.lock());
                                  if (self && self->_content) self->_content->setVisible(true);
                              }},
                             {"remove"}});
}

}  // namespace korvel_mall
