/*
 * Sends both ways of using the machine to the same main layer popup call, with false for a tap and
 * true for a dropped D_coin; without a current main layer neither opens anything.
 */
#include "locations/korvel_mall/app/select/node/S_doll_machine.h"

#include "common/objects/DynamicNode.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall {

void S_doll_machine::onTouchEnded2(double, double, const engine::TouchEvent&) {
    if (Main* m = Main::current()) m->loadDollMachinePopup(false);
}

bool S_doll_machine::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node._typeName != "D_coin") return false;
    if (Main* m = Main::current()) m->loadDollMachinePopup(true);
    // Refused: the coin falls to the floor.
    return false;
}

}  // namespace korvel_mall
