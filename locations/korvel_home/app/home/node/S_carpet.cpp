/*
 * Shows the carpet and passes its touches on to the main layer, so that a drag on it scrolls the
 * scene. The start and end of a touch are forwarded each time there is a main layer, while moves
 * are held back until the finger has gone far enough.
 */
#include "locations/korvel_home/app/home/node/S_carpet.h"

#include "common/layers/BaseMainLayer.h"
#include "common/tool/ZimoTool.h"

namespace korvel_home {

void S_carpet::ctor(const nlohmann::json& params) {
    common::S_baseCarpet::ctor(params);
    _ignoreDetect = true;
    _isBright = true;
}

void S_carpet::loadDisplay() {
    // The tag picks the picture, so tag 2 shows 2.png; each tag in use needs a file of that name.
    _imgName = "home/static/carpet/" + std::to_string(_tag) + ".png";
    common::S_baseCarpet::loadDisplay();
}

void S_carpet::loadOther() { common::S_baseCarpet::loadOther(); }

bool S_carpet::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    _startPoint = {x, y};
    // Cleared for each touch, or a tap after a drag would scroll at the slightest movement.
    _canDrag = false;
    common::S_baseCarpet::onTouchBegan2(x, y, touches);
    if (common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer())
        layer->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_carpet::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    // Measures the straight distance from the start: a move of (30, 20) is about 36 and is held
    // back, (30, 30) is about 42 and starts the drag. Once set, the drag goes on even if the
    // finger returns to its start.
    if (!_canDrag && (engine::Vec2{x, y} - _startPoint).length() >= kDragThreshold) _canDrag = true;
    if (!_canDrag) return;
    if (common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer())
        layer->touchSuperRootNodeMove(x, y, touches, this);
}

void S_carpet::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    // Sent after a plain tap too, because the layer was told of the touch's start and needs the
    // matching end.
    if (common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer())
        layer->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_home
