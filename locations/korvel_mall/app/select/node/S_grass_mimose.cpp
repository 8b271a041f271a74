/*
 * Draws a plant that sways by skewing and folds for a while when tapped; the sway and the fold
 * change different properties, skew and scale, so both run at once.
 */
#include "locations/korvel_mall/app/select/node/S_grass_mimose.h"

#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/random/RD.h"
#include "zk/sound/SoundService.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"

namespace korvel_mall {

void S_grass_mimose::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_grass_mimose";
    _imgName = common::Params::text(params, "imgName", kOpen);
}

void S_grass_mimose::onRender() {
    common::StaticNode::onRender();
    // Each half of the sway draws its own time in tenths of a second: a draw of 15 gives 1.5 s.
    const double d1 = static_cast<double>(zk::RD::number(10, 20)) / 10.0;
    const double d2 = static_cast<double>(zk::RD::number(10, 20)) / 10.0;
    zk::A::cycle({{"skewTo", d1, 1, 0}, {"skewTo", d2, -1, 0}}).at(this);
}

bool S_grass_mimose::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play("sfx26105013");
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The flag holds for 0.1 + 0.1 + 5 + 0.1 = 5.3 s, and taps in that time are swallowed.
    zk::A::at(this, {{"scaleTo", 0.1, 1.1}, {"display", kFold}, {"scaleTo", 0.1, 0.8}, {"delay", kFolded},
                     {"display", kOpen}, {"scaleTo", 0.1, 1}, {"fn", [weak] {
                          if (auto m = std::dynamic_pointer_cast<S_grass_mimose>(weak.lock())) m->_isTouch = false;
                      }}});
    return true;
}

bool S_grass_mimose::staticJudgeNode(common::DynamicNode& node, bool) {
    GardenDrop::toFloorBelow(node);
    return true;
}

}  // namespace korvel_mall
