/*
 * Answers a tap on the hanging plant with a sound, a squash and a swing that run together, and
 * ignores further taps until the squash ends.
 */
#include "locations/korvel_home/app/home/node/S_hangplant.h"

#include "common/tool/ActionFn.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_hangplant::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_hangplant";
    _imgName = "home/static/window/plant.png";
    // It hangs from its top edge.
    _anchor = engine::Vec2{0.5, 1};
    _ignoreDetect = true;
}

bool S_hangplant::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    // The squash clears the flag because it ends last: 3 x 0.32 = 0.96 s, against 0.95 s for the
    // five turns.
    common::ActionFn::slowAction2(*this, kSquashStep, kSquashAmount, [this] { _isTouch = false; });
    zk::A::at(this, {{"rotateTo", 0.3, 2}, {"rotateTo", 0.15, -2}, {"rotateTo", 0.2, 1}, {"rotateTo", 0.2, -1},
                     {"rotateTo", 0.1, 0}});
    return true;
}

}  // namespace korvel_home
