/*
 * Grows one plant on a patch, from a dropped seed bag through its stages by watering. ctor reads
 * the seed and stage, loadOther builds the plant from them, and initData registers the patch and a
 * grown plant with the parent bed. plant and water then change the stage and save it as they go.
 */
#include "common/bases/S_baseSoil.h"

#include <algorithm>

#include "common/bases/SoilBed.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace common {

void S_baseSoil::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    _categoryName = "s_soil";
    // Stored values out of range leave the patch empty or clamp the stage.
    _seed = std::max(0, Params::integer(params, "plant", 0));
    // An empty patch gets stage 0; a planted one gets at least 1, so a stored 0 becomes 1.
    _stage = _seed > 0 ? std::clamp(Params::integer(params, "stage", 1), 1, SoilPlant::kGrownStage) : 0;
}

void S_baseSoil::loadOther() {
    if (_seed > 0) showPlant();
}

void S_baseSoil::initData() {
    if (SoilBed* b = bed()) {
        auto self = weak_from_this();
        // The check keeps a repeated initData from listing the patch twice.
        const bool listed = std::any_of(b->_soil.begin(), b->_soil.end(),
                                        [&](const auto& w) { return w.lock() == self.lock(); });
        if (!listed) b->_soil.push_back(self);
    }
    joinBedPlants();
}

SoilBed* S_baseSoil::bed() const { return dynamic_cast<SoilBed*>(getParent()); }

void S_baseSoil::showPlant() {
    if (_plant) _plant->removeFromParent();
    _plant = SoilPlant::create(_seed, _stage);
    addChild(_plant, kPlantZ);
    placePlant();
}

void S_baseSoil::placePlant() {
    if (_plant) _plant->setPosition({getContentSize().width / 2, getContentSize().height / 2});
}

void S_baseSoil::joinBedPlants() {
    SoilBed* b = bed();
    if (!b || !_plant || !_plant->grown()) return;
    std::erase_if(b->_plant, [](const auto& w) { return w.expired(); });
    for (const auto& w : b->_plant)
        if (w.lock() == _plant) return;
    b->_plant.push_back(_plant);
}

bool S_baseSoil::staticJudgeNode(DynamicNode& node, bool) {
    // The order matters: plant changes the patch, so it runs last, once the item is known to be a
    // seed bag, and its refusal also refuses the drop.
    if (!node.isItem() || node._categoryName != kSeedCategory || !plant(node._tag)) return false;
    auto* holder = dynamic_cast<StaticNode*>(getParent());
    (holder ? *holder : static_cast<StaticNode&>(*this)).placeFloor(node, kBagFloorDisy);
    return true;
}

bool S_baseSoil::plant(int seed) {
    if (!empty() || seed <= 0) return false;
    _seed = seed;
    _stage = 1;
    _waterTicks = 0;
    showPlant();
    setParam("plant", _seed);
    setParam("stage", _stage);
    return true;
}

void S_baseSoil::water() {
    showWet();
    if (!_plant || _plant->grown()) return;
    // The tenth tick raises the stage and restarts the count. The count is not saved, so a rebuilt
    // patch starts again from 0 ticks.
    if (++_waterTicks < kTicksPerStage) return;
    _waterTicks = 0;
    _stage = std::min(_stage + 1, SoilPlant::kGrownStage);
    _plant->setStage(_stage);
    setParam("stage", _stage);
    joinBedPlants();
}

}  // namespace common

namespace common {

void S_baseSoil::showWet() {
    // Wet soil is darker; it dries kDryAfter s after the last tick of watering.
    setColor(kWetTint);
    // Without this, the timer of an earlier tick would dry the soil too soon: after ticks at 0 s
    // and 2 s it dries at 5 s, not 3 s.
    stopActionByTag(kDryTag);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto dry = engine::Sequence::create({engine::DelayTime::create(kDryAfter), engine::CallFunc::create([weak] {
                                             if (auto self = weak.lock()) self->setColor(kDryTint);
                                         })});
    dry->setTag(kDryTag);
    runAction(dry);
}

bool S_baseSoil::isWet() const { return getColor() == kWetTint; }

}  // namespace common
