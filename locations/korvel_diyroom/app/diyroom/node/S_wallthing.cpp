#include "locations/korvel_diyroom/app/diyroom/node/S_wallthing.h"

#include "common/records/Params.h"
#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {
namespace {
constexpr int kPairTag = 77;
}  // namespace

void S_wallthing::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _isPlaceWall = true;
    _wallOnly = true;
    _isPairs = common::Params::boolean(params, "isPairs", false);
}

void S_wallthing::loadOther() {
    if (!_isPairs || !hasPicture()) return;
    // The second frame of a pair hangs right of the first.
    auto second = engine::Sprite::create(getPictureName());
    second->setAnchorPoint({0, 0});
    second->setPosition({getContentSize().width, 0});
    second->setTag(kPairTag);
    addChild(second);
}

void S_wallthing::updateFlipPos(bool flag) {
    // A mirrored pair keeps its second frame on the side it shows.
    if (engine::NodePtr second = getChildByTag(kPairTag)) {
        second->setFlippedX(flag);
        second->setPositionX(flag ? -getContentSize().width : getContentSize().width);
    }
}

}  // namespace korvel_diyroom
