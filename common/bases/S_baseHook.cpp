#include "common/bases/S_baseHook.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"

namespace common {

void S_baseHook::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    S_baseHanger::loadDisplay();
}

void S_baseHook::loadOther() {
    const engine::Size s = getContentSize();
    _point = {s.width / 2, s.height / 2};
}

bool S_baseHook::canHang(const DynamicNode& node) const {
    if (!node.isItem()) return false;
    if (S_baseHanger::canHang(node)) return true;
    return node._myInfo && Params::boolean(node._myInfo->params, "canHang", false);
}

void S_baseHook::placeNodeToHanger(DynamicNode& node) {
    // The item hangs from the hook: the middle of its top edge at the hang point, at the
    // scale it will have on the hook.
    const double scale = node._size / (_size == 0 ? 1 : _size);
    const double oldX = node.getScaleX(), oldY = node.getScaleY();
    node.setScale(scale);
    PlaceParams params;
    params.pos = _point + Tool::getChangeAnchorOffset(node, {0.5, 1});
    node.setScale(oldX, oldY);
    params.high = 0;
    node.placeNode(this, params);
    setClothesNode(node);
}

}  // namespace common
