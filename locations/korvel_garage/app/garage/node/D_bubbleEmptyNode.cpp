#include "locations/korvel_garage/app/garage/node/D_bubbleEmptyNode.h"

#include <algorithm>

#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"

namespace korvel_garage {

void D_bubbleEmptyNode::ctor(const nlohmann::json& params) {
    common::DynamicNode::ctor(params);
    _categoryName = "d_bubbleemptynode";
    // A spot of the body, not a thing of its own: never lifted, never a drop target.
    _ignoreTouch = true;
    _ignoreDetect = true;
    if (params.is_object() && params.contains("dirtyInfo") && params["dirtyInfo"].is_object()) {
        _dirt = 1;
        _dirtKind = std::clamp(common::Params::integer(params["dirtyInfo"], "kinds", 1), 1, 3);
    }
}

void D_bubbleEmptyNode::loadDisplay() {
    if (_imgName.empty()) _imgName = common::defaultPicture(*this, "dynamic");
    common::DynamicNode::loadDisplay();
}

void D_bubbleEmptyNode::loadOther() {
    const engine::Size s = getContentSize();
    _dirtImg = engine::Sprite::create("garage/dynamic/bubble/dirty" + std::to_string(_dirtKind) + ".png");
    _dirtImg->setPosition({s.width / 2, s.height / 2});
    addChild(_dirtImg, 1);
    _foamImg = engine::Sprite::create(kFoamPicture);
    _foamImg->setPosition({s.width / 2, s.height / 2});
    addChild(_foamImg, 2);
    show();
}

bool D_bubbleEmptyNode::randomBubbleDieOut(const engine::Vec2&) {
    if (_foam <= 0) return false;
    _foam = std::max(0, _foam - kRinse);
    show();
    return true;
}

bool D_bubbleEmptyNode::createBubble(int count) {
    if (count <= 0 || _foam >= kMaxFoam) return false;
    _foam = std::min(kMaxFoam, _foam + count);
    show();
    return true;
}

void D_bubbleEmptyNode::brushBubble(const engine::Vec2&) {
    if (_dirt > 0) {
        _dirt = std::max(0.0, _dirt - (_foam > 0 ? 2 * kScrub : kScrub));
        _foam = std::min(kMaxFoam, _foam + kBrushFoam);
    }
    show();
}

void D_bubbleEmptyNode::show() {
    if (_dirtImg) {
        _dirtImg->setVisible(_dirt > 0);
        _dirtImg->setOpacity(static_cast<int>(255 * _dirt));
    }
    if (_foamImg) {
        _foamImg->setVisible(_foam > 0);
        _foamImg->setScale(0.3 + 0.7 * _foam / static_cast<double>(kMaxFoam));
    }
}

}  // namespace korvel_garage
