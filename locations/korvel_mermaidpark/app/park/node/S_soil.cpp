/*
 * Sizes the soil patch, places its plant and enters the patch in the running park's _sprayerSoil
 * list, which the sprayer walks.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_soil.h"

#include <algorithm>

#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"

namespace korvel_mermaidpark {

void S_soil::onRender() {
    common::S_baseSoil::onRender();
    setContentSize(kSize);
    placePlant();
}

void S_soil::initData() {
    common::S_baseSoil::initData();
    Main* m = Main::current();
    if (!m) return;
    auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    // Compares the locked pointers, so a repeated initData adds no second entry.
    const bool listed =
        std::any_of(m->_sprayerSoil.begin(), m->_sprayerSoil.end(), [&](const auto& w) { return w.lock() == self; });
    if (!listed) m->_sprayerSoil.push_back(self);
}

}  // namespace korvel_mermaidpark
