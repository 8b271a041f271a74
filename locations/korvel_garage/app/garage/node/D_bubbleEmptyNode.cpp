#include "locations/korvel_garage/app/garage/node/D_bubbleEmptyNode.h"

#include <algorithm>
#include <cmath>

#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"

namespace korvel_garage {

void D_bubbleEmptyNode::ctor(const nlohmann::json& params) {
    common::DynamicNode::ctor(params);
    _categoryName = "d_bubbleemptynode";
    // A spot of the body, not a thing of its own: never lifted, never a drop target.
    _ignoreTouch = true;
    _ignoreDetect = true;
    // A spot with a dirt mark starts dirty unless its vehicle is never dirty (hasDirty
    // false); a wash's progress is saved as dirt (1 dirty .. 0 clean).
    if (params.is_object() && params.contains("dirtyInfo") && params["dirtyInfo"].is_object() &&
        common::Params::boolean(params, "hasDirty", true)) {
        const nlohmann::json& info = params["dirtyInfo"];
        _dirtKind = std::clamp(common::Params::integer(info, "kinds", 1), 1, 3);
        const double saved = common::Params::number(params, "dirt", 1);
        _dirt = std::isfinite(saved) ? std::clamp(saved, 0.0, 1.0) : 1;
        if (auto p = common::Params::number(info, "size"); p && std::isfinite(*p) && *p > 0) _dirtSize = *p;
        if (auto a = common::Params::number(info, "angle"); a && std::isfinite(*a)) _dirtAngle = *a;
        _dirtPos = common::Params::point(info, "pos");
    }
}

void D_bubbleEmptyNode::loadDisplay() {
    if (_imgName.empty()) _imgName = common::defaultPicture(*this, "dynamic");
    common::DynamicNode::loadDisplay();
}

void D_bubbleEmptyNode::loadOther() {
    const engine::Size s = getContentSize();
    _dirtImg = engine::Sprite::create("garage/dynamic/bubble/dirty" + std::to_string(_dirtKind) + ".png");
    // The mark lies at its own place on the vehicle's body (in the vehicle's units),
    // at its size and turned by its angle; without a place, on the spot.
    engine::Vec2 at{s.width / 2, s.height / 2};
    if (_dirtPos && getParent()) at = convertToNodeSpace(getParent()->convertToWorldSpace(*_dirtPos));
    _dirtImg->setPosition(at);
    const double own = getScaleX() != 0 ? std::fabs(getScaleX()) : 1;
    _dirtImg->setScale(_dirtSize / own);
    _dirtImg->setRotation(_dirtAngle);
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
        // The vehicle stays as clean as it was washed, also on the next visit.
        setParam("dirt", _dirt);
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
