/*
 * Finds its dance rabbit on the stage by _tag and keeps only a weak pointer to it, so a tap still
 * sounds and returns true when the stage or the rabbit is missing.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_rabbit_normal.h"

#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/DanceRabbit.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_rabbit_normal::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_rabbit_normal";
    _ignoreDetect = true;
    _imgName.clear();
}

void S_rabbit_normal::loadDisplay() {
    common::StaticNode::loadDisplay();
    // With the picture name cleared in ctor, the tap area is given its size by hand.
    setContentSize({kWidth, kHeight});
}

void S_rabbit_normal::initData() {
    if (auto stage = S_stage::fromMain()) _rabbit = stage->danceRabbit(_tag);
}

bool S_rabbit_normal::onTouchBegan2(double, double, const engine::TouchEvent&) {
    zk::soundEffect().play(DanceRabbit::kTapSound);
    if (auto r = _rabbit.lock()) r->doBeClickAct();
    return true;
}

}  // namespace korvel_mermaidpark
