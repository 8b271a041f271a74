/*
 * Carries a food from the drag to a browned, sauced piece on its skewer through a chain of
 * callbacks. addMoveNodeToStick moves it under the skewer and slides it down; settled then opens
 * it to seasoning by filling _judgePos and starts two independent loops, bakeStep for the browning
 * and oilStep for the bubbles, which each arrange their own next round. addJam and addTemporaryJam
 * are called from outside and share _jamList, whose sprites onRender creates. Delayed callbacks
 * hold the food weakly, so they do nothing once it is gone.
 */
#include "locations/korvel_mall/app/select/machine/Barbecue.h"

#include <algorithm>

#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/select/machine/BarbecueStick.h"
#include "locations/korvel_mall/app/select/popup/PopupBarbecue.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

constexpr int kActionTagBake = 0x2310;
constexpr int kJamTag = 0x2311;

std::vector<engine::Vec2> grid9() {
    std::vector<engine::Vec2> points;
    for (double x : {16.0, 32.0, 48.0})
        for (double y : {16.0, 32.0, 48.0}) points.push_back({x, y});
    return points;
}

}  // namespace

int Barbecue::frameCount(int id) {
    static constexpr std::array<int, kFoods> kFrames{3, 2, 4, 4, 4, 4, 4, 4};
    return id >= 1 && id <= kFoods ? kFrames[static_cast<std::size_t>(id - 1)] : 1;
}

// The spots where seasoning can land, which ItemSeasoner::foodTest compares in the food's own
// coordinates. Ids count from 1; an unknown id gets an empty list, so nothing would stick to that
// food.
const std::vector<engine::Vec2>& Barbecue::judgePoint(int id) {
    static const std::vector<std::vector<engine::Vec2>> kPoints{
        {{13, 12}, {12, 24}, {13, 36}, {29, 7}, {28, 23}, {27, 38}, {44, 11}, {45, 26}, {43, 37}},
        {{16, 64}, {48, 13}, {32, 16}, {31, 66}, {48, 48}, {48, 64}, {64, 16}, {64, 32}, {64, 48}, {64, 64}, {77, 24},
         {81, 40}, {80, 58}},
        {{18, 15}, {10, 15}, {31, 14}, {43, 13}, {56, 13}},
        {{7, 26}, {8, 47}, {32, 27}, {96, 48}, {32, 48}, {48, 32}, {48, 48}, {48, 64}, {55, 15}, {64, 32}, {64, 50},
         {62, 67}, {77, 15}, {80, 32}, {79, 52}, {96, 32}},
        {{12, 15}, {13, 30}, {30, 14}, {32, 32}, {47, 14}, {46, 30}},
        grid9(),
        grid9(),
        grid9(),
    };
    static const std::vector<engine::Vec2> kNone;
    return id >= 1 && id <= kFoods ? kPoints[static_cast<std::size_t>(id - 1)] : kNone;
}

std::string Barbecue::oilFolder(int id) {
    return id >= 2 && id <= 5 ? std::to_string(id) : std::string("circle");
}

engine::Vec2 Barbecue::oilOffset(int id) { return id == 2 ? engine::Vec2{4, 4} : engine::Vec2{0, 0}; }

void Barbecue::ctor(const nlohmann::json& params) {
    zk::ZSprite::ctor(params);
    _id = common::Params::integer(params, "id", 1);
    _moveImagePre = common::Params::text(params, "moveImagePre", kFoodPrefix);
    _imgNum = std::max(1, common::Params::integer(params, "imgNum", frameCount(_id)));
    const std::string picture = common::Params::text(params, "imgName");
    setPicture(picture.empty() ? framePicture(1) : picture);
}

void Barbecue::onRender() {
    zk::ZSprite::onRender();
    const engine::Size& size = getContentSize();
    for (int layer = 1; layer <= 2; ++layer) {
        Jam& jam = _jamList[static_cast<std::size_t>(layer - 1)];
        jam.node = engine::Sprite::create("select/4/static/machine/popup/jams/" + std::to_string(_id) + "/frame_" +
                                          std::to_string(layer) + ".png");
        jam.node->setPosition(size.width / 2, size.height / 2);
        // Transparent from the start: addJam only raises the opacity of a sprite that is already
        // there.
        jam.node->setOpacity(0);
        addChild(jam.node, kJamZ);
    }
}

void Barbecue::setPopup(PopupBarbecue& popup) {
    _popup = std::static_pointer_cast<PopupBarbecue>(popup.shared_from_this());
}

std::string Barbecue::framePicture(int frame) const {
    return _moveImagePre + std::to_string(_id) + "_" + std::to_string(frame) + ".png";
}

std::string Barbecue::oilPicture(const std::string& layer, int frame) const {
    return "select/4/static/machine/popup/oilbubble/" + oilFolder(_id) + "/" + layer + "/" + std::to_string(frame) + ".png";
}

// --- onto a skewer ---

void Barbecue::addMoveNodeToStick(BarbecueStick& stick) {
    // Counted before the food joins, so k is its place from the bottom. The third food has k = 2,
    // ends at y 70 + 56 * 2 = 182 and gets z 10 - 2 = 8, below the 10 and 9 of the two under it.
    const std::size_t k = stick.foods().size();
    // From here on ItemFood::checkCrash ignores this food, so it can't be sent to a second skewer.
    _addSuccess = true;
    stopAllActions();
    common::Tool::resetParent(*this, stick, 10 - static_cast<double>(k));
    stick._foodList.push_back(std::static_pointer_cast<Barbecue>(shared_from_this()));
    const engine::Size& s = stick.getContentSize();
    _endPos = {s.width / 2, kFirstPlaceY + kPlaceSpacing * static_cast<double>(k)};
    // The food first climbs until its centre is half its height above the skewer's top edge, then
    // comes down to its place. The two legs take 0.35 s each, so settled runs after about 0.7 s.
    const engine::Vec2 top{s.width / 2, s.height + getContentSize().height / 2};
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    std::weak_ptr<engine::Node> weakStick = stick.weak_from_this();
    zk::A::at(this, {{"easing", "sineOut", zk::Step{"moveTo", kSlideTime, top}},
                     {"fn", [] { zk::soundEffect().play(kSlideSound); }},
                     {"easing", "sineIn", zk::Step{"moveTo", kSlideTime, _endPos}},
                     {"fn", [weakSelf, weakStick] {
                          auto self = std::static_pointer_cast<Barbecue>(weakSelf.lock());
                          auto target = std::static_pointer_cast<BarbecueStick>(weakStick.lock());
                          if (self && target) self->settled(*target);
                      }}});
}

void Barbecue::settled(BarbecueStick& stick) {
    auto popup = _popup.lock();
    if (popup) popup->recordAddFood();
    // Until this is set, foodTest treats the food as still sliding and lets nothing land.
    _judgePos = judgePoint(_id);
    // 68 hops of 0.25 s last 17 s, which outlasts the browning of a four-frame food: three steps
    // of 1 + 17 / 4 = 5.25 s, 15.75 s in all.
    zk::A::at(this, {{"cycle", zk::Step{"jumpBy", kSizzleJumpTime, engine::Vec2{0, 0}, kSizzleJumpHeight, 1}, kSizzleJumps}});
    const engine::Size& size = getContentSize();
    for (const char* name : {"ziyou", "youpao"}) {
        auto particle = common::Tool::createParticle(name, this);
        particle->setPosition(size.width / 2, size.height / 2);
        particle->setLocalZOrder(kParticleZ);
        particle->setScale(kParticleScale);
        if (popup) popup->_photoIngoreList.push_back(particle);
    }
    common::ActionFn::slowAction(*this, 0.1, 1.2);
    common::ActionFn::slowAction2(stick, 0.1, 1);
    bakeStep();
    startOil();
}

// --- browning ---

void Barbecue::bakeStep() {
    // Frame 1 is already showing, so a food of n frames goes through n - 1 steps before _finish is
    // set.
    if (_currentIndex >= _imgNum) {
        _finish = true;
        return;
    }
    ++_currentIndex;
    const std::string next = framePicture(_currentIndex);
    const engine::Size& size = getContentSize();
    auto overlay = engine::Sprite::create(next);
    overlay->setPosition(size.width / 2, size.height / 2);
    overlay->setOpacity(0);
    addChild(overlay, kBrownOverlayZ);
    const double n = _imgNum;
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    std::weak_ptr<engine::Node> weakOverlay = overlay;
    auto bounce = [weakSelf](double t) {
        return [weakSelf, t] {
            if (auto self = weakSelf.lock()) common::ActionFn::feedback(*self, 0.4, 0.4, t);
        };
    };
    // The food's own picture is swapped while the overlay covers it at full opacity, so the change
    // doesn't show; the overlay then fades away and the next step begins. With four frames the
    // second fade takes 2.5 s and the fade out 1.75 s. The chain runs on the overlay, so it leaves
    // the food's hopping alone.
    auto action = zk::A::at(overlay.get(),
                            {{"fadeTo", kBrownFirstFade, kBrownFirstOpacity},
                             {"fn", bounce(3 / n)},
                             {"fadeTo", 10 / n, 255},
                             {"fn", bounce(2 / n)},
                             {"fn", [weakSelf, next] {
                                  if (auto self = std::static_pointer_cast<Barbecue>(weakSelf.lock())) self->setPicture(next);
                              }},
                             {"fadeTo", 7 / n, 0},
                             {"fn", [weakSelf] {
                                  if (auto self = std::static_pointer_cast<Barbecue>(weakSelf.lock())) self->bakeStep();
                              }},
                             {"remove"}});
    if (action) action->setTag(kActionTagBake);
}

// --- oil ---

void Barbecue::startOil() {
    const engine::Size& size = getContentSize();
    const engine::Vec2 at = engine::Vec2{size.width / 2, size.height / 2} + oilOffset(_id);
    auto popup = _popup.lock();
    _oilTop = engine::Sprite::create(oilPicture("top", 1));
    _oilBottom = engine::Sprite::create(oilPicture("bottom", 1));
    addChild(_oilTop, 10);
    addChild(_oilBottom, -10);
    for (const auto& oil : {_oilTop, _oilBottom}) {
        oil->setPosition(at);
        oil->setOpacity(0);
        zk::A::at(oil.get(), {{"fadeTo", kOilFadeIn, 255}});
        if (popup) popup->_photoIngoreList.push_back(oil);
    }
    _oilFrame = 1;
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    // One shot at a time, because each wait must use the current _oilSpeed.
    scheduleOnce([weakSelf](double) {
        if (auto self = std::static_pointer_cast<Barbecue>(weakSelf.lock())) self->oilStep();
    }, _oilSpeed, "oil");
}

void Barbecue::oilStep() {
    if (_oilFrame == kOilFrames) {
        // A loop of the top oil is over: the bubbling speeds up.
        if (_oilSpeed > kOilSpeedMin + 1e-9) _oilSpeed = std::max(kOilSpeedMin, _oilSpeed - kOilSpeedStep);
        _oilFrame = 1;
    } else {
        ++_oilFrame;
    }
    if (_oilTop) _oilTop->setPicture(oilPicture("top", _oilFrame));
    if (_oilBottom) _oilBottom->setPicture(oilPicture("bottom", _oilFrame));
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    scheduleOnce([weakSelf](double) {
        if (auto self = std::static_pointer_cast<Barbecue>(weakSelf.lock())) self->oilStep();
    }, _oilSpeed, "oil");
}

// --- sauce ---

void Barbecue::addJam(int layer) {
    if (layer < 1 || layer > 2) return;
    Jam& jam = _jamList[static_cast<std::size_t>(layer - 1)];
    // _opacity is the target and not what is on screen, so coats in quick succession add up. The
    // targets go 32, 64, 96, 128; a fifth coat would reach 160, past 140, and is dropped.
    if (!jam.node || jam._opacity + kJamStep >= kJamCeiling) return;
    jam._opacity += kJamStep;
    // The earlier fade has to stop first, or two fades would pull the same opacity to different
    // targets.
    jam.node->stopActionByTag(kJamTag);
    auto action = zk::A::at(jam.node.get(), {{"fadeTo", 1.0, jam._opacity}});
    if (action) action->setTag(kJamTag);
}

void Barbecue::addTemporaryJam(int layer, const engine::Vec2& point) {
    if (layer < 1 || layer > 2) return;
    const Jam& jam = _jamList[static_cast<std::size_t>(layer - 1)];
    // Passes only for a layer with at most one coat: 0 or 32 lets the smear show, 64 doesn't.
    if (!jam.node || jam._opacity > kTemporaryJamLimit) return;
    const engine::Size& size = getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    auto smear = engine::Sprite::create(jam.node->getPictureName());
    // Halfway to the middle: on a food of 64 by 64, point (10, 20) starts the smear at (21, 26).
    // Its growth and its move, 0.4 s and 0.5 s, together fill the 0.9 s fade.
    smear->setPosition((point + centre) * 0.5);
    smear->setOpacity(100);
    smear->setScale(0.8);
    addChild(smear, kJamZ);
    zk::A::at(smear.get(), {{"union", {"fadeOut", 0.9}, {"line", {"scaleTo", 0.4, 1.0}, {"moveTo", 0.5, centre}}},
                            {"remove"}});
}

}  // namespace korvel_mall
