/*
 * Supplies the one-seat sofa's numbers, size and floor rule to S_sofa, whose staticJudgeNode
 * reaches them through virtual calls.
 */
#include "locations/korvel_home/app/home/node/S_sofa2.h"

namespace korvel_home {
namespace {
const S_sofa::Rules kRules{"s_sofa2", "home/static/sofa/1.png", 0, 200, 40, 44, 132, 100, 163};
}  // namespace

const S_sofa::Rules& S_sofa2::rules() const { return kRules; }

void S_sofa2::loadDisplay() {
    S_sofa::loadDisplay();
    // Set after the base call so that kSize is the width the drop window is tested against.
    setContentSize(kSize);
}

bool S_sofa2::notTaken(common::DynamicNode& node, const common::DropBox&, bool) {
    placeFloor(node, kFloorDrop, false);
    return true;
}

}  // namespace korvel_home
