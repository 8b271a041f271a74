/*
 * Sways the flower without end and answers a tap with one of three ring sounds, picked at random,
 * and a short stretch. The _isTouch flag spans the tap: onTouchBegan2 sets it and the last step of
 * the stretch clears it.
 */
#include "locations/korvel_mall/app/select/node/S_bell_flower.h"

#include "common/records/Params.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"
#include "zk/actions/A.h"
#include "zk/random/RD.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_bell_flower::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_bell_flower";
    _imgName = common::Params::text(params, "imgName",
                                    "select/4/static/green/bell_flower" + std::to_string(_tag) + ".png");
}

void S_bell_flower::initData() {
    // The angle goes to 0.8, 0, -0.8 and back to 0, so the turns of each two-second round sum to
    // nothing and the flower does not creep to one side.
    zk::A::cycle({{"rotateBy", kSwayTime, kSwayDegrees},
                  {"rotateBy", kSwayTime, -kSwayDegrees},
                  {"rotateBy", kSwayTime, -kSwayDegrees},
                  {"rotateBy", kSwayTime, kSwayDegrees}})
        .at(this);
}

bool S_bell_flower::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    static const char* const rings[] = {"sfx26109043", "sfx26109044", "sfx26109045"};
    zk::soundEffect().play(rings[zk::RD::number(0, 2)]);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // These scales are absolute, so the flower ends at exactly 1 after 0.3 seconds, and only then
    // can it ring again.
    zk::A::at(this, {{"scaleTo", kStretchStep, 1, 1.1},
                     {"scaleTo", kStretchStep, 1, 0.95},
                     {"scaleTo", kStretchStep, 1, 1},
                     {"fn", [weak] {
                          if (auto f = std::dynamic_pointer_cast<S_bell_flower>(weak.lock())) f->_isTouch = false;
                      }}});
    return true;
}

bool S_bell_flower::staticJudgeNode(common::DynamicNode& node, bool) {
    GardenDrop::toFloorBelow(node);
    return true;
}

}  // namespace korvel_mall
