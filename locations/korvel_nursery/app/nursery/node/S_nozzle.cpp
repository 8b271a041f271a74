/*
 * Works through its place in the node tree: the parent is taken as the tap and the tap's parent as
 * the sink, and the pictures made here are handed over to that sink.
 */
#include "locations/korvel_nursery/app/nursery/node/S_nozzle.h"

#include "common/bases/S_baseSink.h"
#include "common/bases/S_tap.h"
#include "locations/korvel_nursery/app/nursery/node/S_bathtub.h"

namespace korvel_nursery {

void S_nozzle::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_nozzle";
    _ignoreDetect = true;
}

void S_nozzle::loadOther() {
    engine::Node* tap = getParent();
    auto* sink = tap ? dynamic_cast<common::S_baseSink*>(tap->getParent()) : nullptr;
    if (!sink) return;
    // Straight below the nozzle's middle, from the water up.
    const double x = sink->convertToNodeSpace(convertToWorldSpace({getContentSize().width / 2, 0})).x;
    sink->_water = engine::Sprite::create(std::string(S_bathtub::kStreamFrames) + "1.png");
    // With the anchor at the bottom middle, the scale below stretches the stream upwards while its
    // foot stays on the water line.
    sink->_water->setAnchorPoint({0.5, 0});
    sink->_water->setPosition({x, kWaterLine});
    sink->_water->setScale(S_bathtub::kNarrowScaleX, S_bathtub::kStreamScaleY);
    sink->_water->setVisible(false);
    sink->addChild(sink->_water, kStreamZ);
    sink->_waterFlower = engine::Sprite::create(std::string(S_bathtub::kSplashFrames) + "1.png");
    sink->_waterFlower->setPosition({x, kWaterLine + 10});
    sink->_waterFlower->setVisible(false);
    sink->addChild(sink->_waterFlower, kSplashZ);
    sink->_waters = {sink->_water};
}

bool S_nozzle::onTouchBegan2(double, double, const engine::TouchEvent&) {
    auto* tap = dynamic_cast<common::S_tap*>(getParent());
    // Under a parent that is no S_tap the touch is reported as not handled.
    if (!tap) return false;
    tap->touchEvent();
    return true;
}

}  // namespace korvel_nursery
