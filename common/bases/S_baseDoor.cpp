#include "common/bases/S_baseDoor.h"

namespace common {

bool S_baseDoor::onTouchBegan2(double, double, const engine::TouchEvent&) {
    doorEvent();
    return true;
}

}  // namespace common
