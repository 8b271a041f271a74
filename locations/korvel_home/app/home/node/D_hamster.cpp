#include "locations/korvel_home/app/home/node/D_hamster.h"

#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace korvel_home {

namespace {
constexpr int kBreathTag = 7001;
}

void D_hamster::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _name = common::Params::text(params, "name", "hamster");
    _isSleep = common::Params::boolean(params, "isSleep", false);
}

void D_hamster::jumpAction() {
    stopActionByTag(kBreathTag);
    // The shared hop: a finger that takes the hamster out mid-hop ends it, so the rest of
    // the hop does not carry it below where it is put down next.
    common::ActionFn::jumpAction(*this, 0, 10);
}

void D_hamster::breathAction1() {
    stopActionByTag(kBreathTag);
    const double sx = getScaleX(), sy = getScaleY();
    auto breath = engine::Repeat::forever(engine::Sequence::create(
        {engine::ScaleTo::create(0.6, sx * 1.02, sy * 0.98), engine::ScaleTo::create(0.6, sx, sy)}));
    breath->setTag(kBreathTag);
    runAction(breath);
}

}  // namespace korvel_home
