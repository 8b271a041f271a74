#include "common/layers/FixedLayer.h"

namespace common {

std::shared_ptr<FixedLayer> FixedLayer::create() { return std::make_shared<FixedLayer>(); }

void FixedLayer::exitAllIcons() { _iconsShown = false; }

void FixedLayer::enterAllIcons() { _iconsShown = true; }

void FixedLayer::updateIconTouch() {}

}  // namespace common
