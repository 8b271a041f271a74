/*
 * Builds a fish of a valid kind and starts its endless tail flap around the angle it was given.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_fish.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"

namespace korvel_mermaidpark {

void D_fish::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _categoryName = "d_fish";
    // A tag outside 4 to 6 becomes 4 and is not moved to the nearest kind, so 9 also gives 4.
    if (_tag < kFirstTag || _tag > kLastTag) _tag = kFirstTag;
}

void D_fish::initData() {
    // Read once, before the flap turns the fish: at rest 10 it swings between 16 and 4.
    const double rest = getRotation();
    auto flap = engine::Repeat::forever(engine::Sequence::create({
        engine::RotateTo::create(kFlapTime, rest + kFlapAngle),
        engine::RotateTo::create(kFlapTime, rest - kFlapAngle),
    }));
    flap->setTag(kFlapTag);
    runAction(flap);
}

}  // namespace korvel_mermaidpark
