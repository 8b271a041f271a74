/*
 * Builds the windmill from a still pole and a turning wheel, and runs the tap show on two nodes at
 * once. The wheel carries the timed sequence from wind-up to rest, while the windmill node carries
 * the sway and the bubble loop. The sequence starts that loop after the wind-up and ends it by
 * stopping all actions of the windmill node. _isTouch is held from the tap until the idle turn is
 * running again, so two shows never overlap.
 */
#include "locations/korvel_mall/app/select/node/S_windmill.h"

#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"
#include "zk/actions/A.h"
#include "zk/random/RD.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_windmill::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_windmill";
}

void S_windmill::onRender() {
    common::StaticNode::onRender();
    setAnchorPoint(_anchor.value_or(engine::Vec2{0.5, 0}));
    setPosition(_position);
    setScale(_size / holderSize());
    setContentSize(kSize);
    auto pole = engine::Sprite::create("select/4/static/green/windmill/1.png");
    pole->setAnchorPoint({0.5, 0});
    pole->setPosition(111, 0);
    addChild(pole);
    _wheel = engine::Sprite::create("select/4/static/green/windmill/2.png");
    _wheel->setAnchorPoint({0.52, 0.5});
    _wheel->setPosition(100, 215);
    addChild(_wheel);
    breathe();
}

// Turns the wheel 50 degrees a second without end, a full round in 7.2 seconds. The step is
// relative, so it picks up from whatever angle the tap show leaves.
void S_windmill::breathe() { _wheel->runAction(engine::Repeat::forever(engine::RotateBy::create(1, -50))); }

bool S_windmill::canBeTouch(const engine::Vec2& p) { return isTouchNotAlpha(p.x, p.y, true); }

bool S_windmill::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    // The idle turn has no end of its own: left running, it would add to the spin, and the
    // breathe() at the end would put a second endless turn on top.
    _wheel->stopAllActions();
    zk::soundEffect().play("sfx26109042");
    runAction(engine::Sequence::create({engine::SkewTo::create(0.4, 10, 0), engine::SkewTo::create(0.2, -2, 0)}));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<S_windmill>(weak.lock()); };
    // The longest action of each spawn sets the pace: 0.4 + 3 + 0.1 = 3.5 seconds in all. The
    // growth to 1.1 is over after 0.2 seconds, and the wheel keeps that size until the last
    // ScaleTo brings it back to 1.
    _wheel->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(0.4, 0.8), engine::RotateBy::create(0.4, 90)}),
        engine::CallFunc::create([self] {
            if (auto w = self()) w->loadBubble();
        }),
        engine::Spawn::create({engine::ScaleTo::create(0.2, 1.1), engine::RotateBy::create(3, -1080)}),
        engine::CallFunc::create([self] {
            auto w = self();
            if (!w) return;
            // Every action of the windmill itself stops: the bubbles end with them.
            w->stopAllActions();
            // Has to start after stopAllActions(), which would end it too; it straightens the lean
            // of -2 that the sway finishes with.
            w->runAction(engine::SkewTo::create(0.1, 0, 0));
        }),
        engine::ScaleTo::create(0.1, 1),
        engine::CallFunc::create([self] {
            auto w = self();
            if (!w) return;
            w->_isTouch = false;
            w->breathe();
        }),
    }));
    return true;
}

// Waits before each bubble, so the first comes kBubbleEvery after the wind-up. The loop stops only
// when the windmill's actions are stopped; over the 3-second spin that makes about 15 bubbles.
void S_windmill::loadBubble() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Repeat::forever(engine::Sequence::create({engine::DelayTime::create(kBubbleEvery), engine::CallFunc::create([weak] {
                                                                    if (auto w = std::dynamic_pointer_cast<S_windmill>(weak.lock()))
                                                                        w->blowBubble();
                                                                })})));
}

void S_windmill::blowBubble() {
    common::WorldRoot* bg = common::ZimoTool::instance().rootNode();
    if (!bg || !_wheel) return;
    const engine::Size ws = _wheel->getContentSize();
    // The bubble lives on the world root, not on the wheel, so it neither turns with the wheel nor
    // ends when the windmill's actions stop. The wheel's middle is therefore carried over through
    // world space.
    const engine::Vec2 centre = bg->convertToNodeSpace(_wheel->convertToWorldSpace({ws.width / 2, ws.height / 2}));
    auto bubble = engine::Sprite::create("select/4/static/green/windmill/bubble.png");
    bubble->setPosition(centre);
    bubble->setScale(static_cast<double>(zk::RD::number(7, 10)) / 10.0);
    bg->addChild(bubble, getLocalZOrder());
    const double t = static_cast<double>(zk::RD::number(2, 4));
    const engine::Vec2 by{static_cast<double>(zk::RD::number(-300, 300)), static_cast<double>(zk::RD::number(-300, 80))};
    // The closing remove step takes the faded bubble off the root; nothing else here keeps hold of
    // it, so without that step bubbles would pile up.
    zk::A::at(bubble, {{"union", {"easing", "backOut", {"moveBy", t, by}}, {"fadeTo", t, 0}}, {"remove"}});
}

bool S_windmill::staticJudgeNode(common::DynamicNode& node, bool) {
    GardenDrop::toFloorBelow(node);
    return true;
}

}  // namespace korvel_mall
