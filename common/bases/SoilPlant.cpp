/*
 * Gives a seed's plant its picture for each growth stage and sets a rainbow on top of a grown one.
 * create and later stage changes both pass through setStage, which picks the file by seed and
 * stage.
 */
#include "common/bases/SoilPlant.h"

#include <algorithm>

#include "engine/actions/FadeTo.h"

namespace common {

std::shared_ptr<SoilPlant> SoilPlant::create(int seed, int stage) {
    auto plant = std::make_shared<SoilPlant>();
    // Set before setStage, which builds the picture's path from it.
    plant->_seed = seed;
    plant->setAnchorPoint({0.5, 0});
    plant->setStage(stage);
    return plant;
}

std::string SoilPlant::picture(int seed, int stage) {
    return "common/soil/plant" + std::to_string(seed) + "/" + std::to_string(stage) + ".png";
}

void SoilPlant::setStage(int stage) {
    // A stage outside 1 to 3 goes to the nearest end: 0 becomes 1, 5 becomes 3.
    _stage = std::clamp(stage, 1, kGrownStage);
    setPicture(picture(_seed, _stage));
}

bool SoilPlant::loadRainbow(bool atOnce) {
    if (!grown() || _rainbow) return false;
    _rainbow = true;
    _rainbowNode = engine::Sprite::create(kRainbowPicture);
    _rainbowNode->setAnchorPoint({0.5, 0});
    _rainbowNode->setPosition({getContentSize().width / 2, getContentSize().height});
    addChild(_rainbowNode, 1);
    if (!atOnce) {
        _rainbowNode->setOpacity(0);
        _rainbowNode->runAction(engine::FadeTo::create(kRainbowFade, 255));
    }
    return true;
}

}  // namespace common
