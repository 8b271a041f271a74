/*
 * Builds a string of five bulbs for the stage and switches it between lit and unlit. loadLamp
 * hangs the bulbs on a wire, with a halo behind each bulb and a tinted glow on each halo.
 * lightTwinkleAction and stopLightAction then change the pictures, the running loops and the
 * park's darkness mask together. initStateDeal picks one of the two from the status read in ctor,
 * and lampEvent does so on a tap, with changeStatus keeping _status, _isOpen and the saved value
 * in step.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_coloured_lamp.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "zk/random/N.h"
#include "zk/random/RD.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {
constexpr const char* kFolder = "park/static/lamp/3/";
// Marks the rocking action, so that it can be stopped without ending the bulb's other actions.
constexpr int kRockTag = 0x7a01;

// The bulb's top middle in the wire's units, and the tint of its glow.
struct BulbPlace {
    engine::Vec2 at;
    engine::Color3 colour;
};
constexpr BulbPlace kPlaces[S_coloured_lamp::kBulbs] = {
    {{176.91, 3.84}, {249, 128, 183}}, {{291.91, 20}, {255, 198, 46}},   {{41.91, 16.49}, {172, 245, 92}},
    {{236.91, 8.34}, {227, 77, 123}},  {{111.91, 8.37}, {102, 204, 255}},
};

std::string bulbPicture(int i) { return kFolder + std::to_string(i) + ".png"; }
}  // namespace

void S_coloured_lamp::ctor(const nlohmann::json& params) {
    common::S_baseLamp::ctor(params);
    _categoryName = "s_coloured_lamp";
    _ignoreDetect = true;
    _imgName.clear();
    // A status other than kOff, a missing one included, reads as on.
    _status = common::Params::integer(params, "status", kOn) == kOff ? kOff : kOn;
    _isOpen = _status == kOn;
}

void S_coloured_lamp::onRender() {
    common::S_baseLamp::onRender();
    // StageMember is a separate base class from the node side, so the pointer needs a dynamic cast
    // to cross over.
    if (auto stage = S_stage::fromMain()) stage->addMember(std::dynamic_pointer_cast<StageMember>(shared_from_this()));
}

void S_coloured_lamp::loadDisplay() {
    // The base's loadDisplay is not called, so anchor, box, position and scale are all set here.
    setAnchorPoint({0.5, 1});
    setContentSize({kWidth, kHeight});
    setPosition(_position);
    setScale(_size / holderSize());
}

void S_coloured_lamp::loadLamp() {
    auto wire = engine::Sprite::create("park/static/lamp/line.png");
    wire->setAnchorPoint({0, 0});
    wire->setPosition(0, 20);
    addChild(wire);
    for (int i = 0; i < kBulbs; ++i) {
        Bulb& b = _bulbs[static_cast<std::size_t>(i)];
        b.bulb = engine::Sprite::create(bulbPicture(i + 1));
        b.bulb->setAnchorPoint({0.5, 1});
        b.bulb->setPosition(kPlaces[i].at);
        wire->addChild(b.bulb, 1);
        const engine::Size s = b.bulb->getContentSize();
        b.halo = engine::Sprite::create(std::string(kFolder) + "light.png");
        b.halo->setPosition(s.width / 2, s.height / 2 - 1);
        b.halo->setScale(0.6);
        b.halo->setOpacity(100);
        // As a child of the bulb the halo follows its rocking, and the negative order draws it
        // behind the bulb.
        b.bulb->addChild(b.halo, -1);
        b.glow = engine::Sprite::create(std::string(kFolder) + "light.png");
        const engine::Size hs = b.halo->getContentSize();
        b.glow->setPosition(hs.width / 2, hs.height / 2);
        b.glow->setScale(0.8);
        b.glow->setOpacity(90);
        b.glow->setColor(kPlaces[i].colour);
        // The glow's scale multiplies with the halo's: 0.6 x 0.8 = 0.48 at rest and 0.6 x 0.7 =
        // 0.42 at the peak of a pulse. Hiding the halo hides the glow too.
        b.halo->addChild(b.glow);
    }
    _bulb = wire;
}

void S_coloured_lamp::changeStatus(int status) {
    _status = status;
    _isOpen = status == kOn;
    // Without a record the switch still works, but nothing is saved.
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "status", status);
}

// Every tap switches the string; it dips a little as it is touched.
void S_coloured_lamp::lampEvent() {
    if (_status == kOn) {
        zk::soundEffect().play(kOffSound);
        stopLightAction();
        changeStatus(kOff);
    } else {
        zk::soundEffect().play(kOnSound);
        lightTwinkleAction();
        changeStatus(kOn);
    }
    runAction(engine::Sequence::create(
        {engine::MoveBy::create(kDipTime, {0, -kDip}), engine::MoveBy::create(kDipTime, {0, kDip})}));
}

void S_coloured_lamp::lightTwinkleAction() {
    setMaskOpacity(1);
    for (int i = 0; i < kBulbs; ++i) {
        Bulb& b = _bulbs[static_cast<std::size_t>(i)];
        common::ActionFn::swingAction(*b.bulb);
        b.halo->setVisible(true);
        b.bulb->setPicture(bulbPicture(i + 1));
        // Time and angle are drawn anew for each bulb, so that the five do not move in step.
        const double t = zk::RD::number(60, 70) / 100.0;
        const double a = zk::N::random(5, 15);
        b.glow->stopAllActions();
        b.glow->runAction(engine::Repeat::forever(engine::Sequence::create({
            engine::Spawn::create({engine::FadeTo::create(t, 180), engine::ScaleTo::create(t, 0.7)}),
            engine::Spawn::create({engine::FadeTo::create(t, 90), engine::ScaleTo::create(t, 0.8)}),
        })));
        // The old rocking goes first, or a second call would leave two of them turning the same
        // bulb.
        b.bulb->stopActionByTag(kRockTag);
        auto rock = engine::Repeat::forever(
            engine::Sequence::create({engine::RotateTo::create(t, a), engine::RotateTo::create(t, -a)}));
        rock->setTag(kRockTag);
        b.bulb->runAction(rock);
    }
}

void S_coloured_lamp::stopLightAction() {
    setMaskOpacity(-1);
    for (Bulb& b : _bulbs) {
        b.bulb->stopActionByTag(kRockTag);
        b.bulb->setPicture(std::string(kFolder) + "0.png");
        common::ActionFn::swingAction(*b.bulb);
        b.halo->setVisible(false);
        b.glow->stopAllActions();
    }
}

void S_coloured_lamp::setMaskOpacity(int dir) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root || !root->_mask) return;
    // dir 1 lightens and -1 darkens: an opacity of 40 becomes 25 or 55. At 10, dir 1 would give
    // -5, which is raised to 0.
    root->setMaskOpacity(std::max(0, root->maskOpacity() - kMaskStep * dir));
}

void S_coloured_lamp::initStateDeal() {
    if (_status == kOn) lightTwinkleAction();
    else stopLightAction();
}

// The halo runs no action of its own, so bulb and glow are enough. Pausing keeps the loops, where
// stopLightAction ends them.
void S_coloured_lamp::pauseCycleAct() {
    for (Bulb& b : _bulbs) {
        b.bulb->pause();
        b.glow->pause();
    }
}

void S_coloured_lamp::resumeCycleAct() {
    for (Bulb& b : _bulbs) {
        b.bulb->resume();
        b.glow->resume();
    }
}

}  // namespace korvel_mermaidpark
