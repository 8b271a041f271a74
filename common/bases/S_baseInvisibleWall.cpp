/*
 * Sets its flags, empty picture name and hidden state after the base calls, overriding what those
 * set.
 */
#include "common/bases/S_baseInvisibleWall.h"

namespace common {

void S_baseInvisibleWall::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    _ignoreTouch = true;
    _ignoreDetect = true;
    _imgName.clear();
}

void S_baseInvisibleWall::loadDisplay() {
    StaticNode::loadDisplay();
    setVisible(false);
}

}  // namespace common
