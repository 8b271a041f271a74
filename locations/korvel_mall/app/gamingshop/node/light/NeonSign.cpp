/*
 * Builds each light of a sign as a plain picture with a lit overlay above it, and runs the
 * overlay's idle blink. partAt finds the light under a point; touchPart ends that light's blink
 * and switches it. What startBlink runs on an overlay carries kIdleTag, and stopLightWatingAct
 * relies on that tag to find it again.
 */
#include "locations/korvel_mall/app/gamingshop/node/light/NeonSign.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "zk/geometry/ND.h"

namespace korvel_mall::gamingshop {

void NeonSign::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_light_board";
    _ignoreDetect = true;
}

NeonLightPtr NeonSign::makeLight(const std::string& plain, const std::string& lit, engine::Vec2 at,
                                 std::optional<engine::Vec2> litAt) {
    auto light = std::make_shared<NeonLight>();
    light->_plain = engine::Sprite::create(folder() + plain + ".png");
    light->_plain->setPosition(at);
    addChild(light->_plain, 1);
    light->_lightNode = engine::Sprite::create(folder() + lit + ".png");
    light->_lightNode->setPosition(litAt.value_or(at));
    addChild(light->_lightNode, 2);
    return light;
}

// One round lasts fadeTime + 0.15 + 0.25 seconds, so a fadeTime of 0.6 gives a round of one
// second.
void NeonSign::startBlink(NeonLight& part, double delay, double fadeTime) {
    auto node = part._lightNode;
    std::weak_ptr<engine::Sprite> weak = node;
    auto blink = engine::Repeat::forever(engine::Sequence::create({engine::FadeTo::create(fadeTime, kBlinkOpacity),
                                                                   engine::DelayTime::create(kBlinkHold),
                                                                   engine::FadeTo::create(kBlinkBack, 255)}));
    blink->setTag(kIdleTag);
    engine::ActionPtr act = blink;
    // With a delay the overlay first runs a starter, which then launches the blink as a separate
    // action, so both need the tag. The closure holds the overlay weakly, so a waiting start does
    // not keep it alive.
    if (delay > 0) {
        act = engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([weak, blink] {
                                            if (auto n = weak.lock()) n->runAction(blink);
                                        })});
        act->setTag(kIdleTag);
    }
    part._watingAct = act;
    node->runAction(act);
}

NeonLight* NeonSign::partAt(double x, double y) const {
    NeonLight* hit = nullptr;
    for (const auto& part : _star)
        if (part->_plain && zk::ND::isPointInNode(*part->_plain, x, y)) hit = part.get();
    return hit;
}

void NeonSign::touchPart(NeonLight& part) {
    if (part._isPlaying) return;
    part._isPlaying = true;
    // The blink has to end before the switch, or it would go on changing the overlay's opacity
    // afterwards.
    stopLightWatingAct(part);
    switchLight(part);
}

void NeonSign::switchLight(NeonLight& light) { light.switchState(); }

void NeonSign::stopLightWatingAct(NeonLight& part) {
    if (!part._watingAct) return;
    if (part._lightNode) {
        // The delayed start and the blink it started share the tag.
        while (part._lightNode->getActionByTag(kIdleTag)) part._lightNode->stopActionByTag(kIdleTag);
    }
    part._watingAct.reset();
}

}  // namespace korvel_mall::gamingshop
