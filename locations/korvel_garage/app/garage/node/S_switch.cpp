/*
 * Runs the breaker: a pull tells the lights to start switching, darkens the scene, flickers it
 * back and tells the lights that it is over. handleEvent queues the whole cycle as one line of
 * steps on the darkness mask, or on the breaker itself when there is no mask. _isTouch is true
 * while the breaker is ready; it is cleared by a pull and set again in switchEnded, so pulls in
 * between do nothing.
 */
#include "locations/korvel_garage/app/garage/node/S_switch.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/LayerColor.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/GarageLight.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

// Skips entries whose node is gone or is not a GarageLight. The returned list owns its lights, so
// they stay alive while the caller walks through it.
std::vector<std::shared_ptr<GarageLight>> lights() {
    std::vector<std::shared_ptr<GarageLight>> out;
    if (Main* m = Main::current())
        for (const auto& w : m->_switchNode)
            if (auto l = std::dynamic_pointer_cast<GarageLight>(w.lock())) out.push_back(l);
    return out;
}

}  // namespace

void S_switch::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_switch";
    _imgName = "garage/static/switch/1.png";
    _ignoreDetect = true;
}

void S_switch::loadOther() {
    _switch = engine::Sprite::create(kLeverUp);
    _switch->setAnchorPoint({0.5, 0});
    _switch->setPosition({getContentSize().width / 2, 25});
    addChild(_switch);
}

bool S_switch::onTouchBegan2(double, double, const engine::TouchEvent&) {
    handleEvent();
    return true;
}

void S_switch::handleEvent() {
    if (!_isTouch) return;
    _isTouch = false;
    zk::Analytics::instance().event("garage_breaker_pulled");
    zk::soundEffect().play(kPullSound);
    for (const auto& l : lights()) l->switchStart();
    _switch->setPicture(kLeverDown);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The steps may run on the mask, which can outlive the breaker, so each one that touches the
    // breaker asks for it again.
    auto self = [weak] { return std::dynamic_pointer_cast<S_switch>(weak.lock()); };
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    engine::Node* mask = root && root->_mask ? root->_mask.get() : nullptr;
    // Without a darkness mask the cycle keeps its timing on the breaker, fading nothing.
    engine::Node* clock = mask ? mask : this;
    // Read before the first fade, because this is the darkness the cycle has to return to.
    const double o = mask ? mask->getOpacity() : 0;
    // The flicker never goes past full darkness.
    const double flicker = std::min(255.0, o + kFlicker);
    // Used only while the line is being built, so the mask pointer it holds is not kept for later.
    auto fade = [mask](double seconds, double to, bool eased) -> zk::Step {
        if (!mask) return {"delay", seconds};
        if (!eased) return {"fadeTo", seconds, to};
        return {"easing", "backIn", {"fadeTo", seconds, to}};
    };
    // The lever springs back after 1.1 s, once the full darkness has lasted a second, and the
    // breaker is ready after 1.5 s in all.
    zk::A::line({fade(0.1, kDark, false),
                 {"delay", 1},
                 {"fn",
                  [self] {
                      zk::soundEffect().play(kBackSound);
                      if (auto s = self()) s->_switch->setPicture(kLeverUp);
                  }},
                 fade(0.2, o, true),
                 fade(0.1, flicker, true),
                 fade(0.1, o, true),
                 {"fn",
                  [self] {
                      if (auto s = self()) s->switchEnded();
                  }}})
        .at(clock);
}

void S_switch::switchEnded() {
    _isTouch = true;
    // The lights are gathered afresh, so one removed during the cycle is left out.
    for (const auto& l : lights()) l->switchEnded();
}

}  // namespace korvel_garage
