/*
 * The three touch handlers pass each phase to the main layer, with this zone as the touched node,
 * and keep no touch state of their own.
 */
#include "locations/korvel_garage/app/garage/node/S_normal2.h"

#include "common/layers/BaseMainLayer.h"
#include "common/tool/ZimoTool.h"

namespace korvel_garage {

void S_normal2::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_normal2";
    _imgName.clear();
    _ignoreDetect = true;
    _ignoreTouch = false;
}

void S_normal2::loadOther() {
    if (_contentSizeParam) setContentSize(*_contentSizeParam);
}

// Returns true even when there is no main layer; the later phases look the layer up again, so it
// may come or go in mid-touch.
bool S_normal2::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_normal2::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeMove(x, y, touches, this);
}

void S_normal2::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_garage
