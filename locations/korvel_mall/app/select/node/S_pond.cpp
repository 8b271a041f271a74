/*
 * Takes small items onto the water and sends everything else to the floor. A drop runs through
 * settlePoint for its place, then gets a splash and, unless it is a fish, an endless bobbing
 * action kept in the item's _floatAct. Picking the item up has to stop that action again.
 */
#include "locations/korvel_mall/app/select/node/S_pond.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
void S_pond::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_pond";
    // The record may name a picture; the pond always shows its own.
    _imgName = "select/4/static/green/pond/1.png";
}

void S_pond::loadOther() {
    loadGrass();
    auto water = engine::Sprite::create("select/4/static/green/pond/water.png");
    water->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // The water is drawn over the grass at 0 and the splashes at 500.
    addChild(water, kWaterZ);
}

void S_pond::loadGrass() {
    const engine::Vec2 at[] = {{250, 133}, {44, 91}, {96, 126}};
    for (int i = 0; i < 3; ++i) {
        auto grass = engine::Sprite::create("select/4/static/green/pond/grass" + std::to_string(i + 1) + ".png");
        grass->setPosition(at[i]);
        addChild(grass, 0);
    }
}

engine::Vec2 S_pond::settlePoint(engine::Vec2 b, double w) {
    // In the lower-left corner y is always replaced by the slope's height, then both axes are
    // clamped. With w 40, (100, 30) becomes (100, 45); (160, 30) first gets y 36, which the clamp
    // raises to 40.
    if (b.x < kEdgeX && b.y < kEdgeY) b.y = kSlopeTop - kSlope * b.x;
    common::Tool::limitNodePos(b, w / 2 + kLeftMargin, kRight - w / 2, kBottom, kTop);
    return b;
}

bool S_pond::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isItem() || !GardenDrop::smallerThan(node, kLimit)) {
        placeFloor(node);
        return true;
    }
    const engine::Vec2 b = settlePoint(referencePoint(node), node.getWorldBoundingBox().size.width);
    common::PlaceParams p;
    // The settled point is the item's bottom centre, so it is shifted to suit the item's own
    // anchor.
    p.pos = b + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    node.placeNode(this, p);
    loadWave(node);
    floatAction(node);
    zk::soundEffect().play("sfx26109049");
    return true;
}

void S_pond::floatAction(common::DynamicNode& node) {
    if (node._categoryName == "d_fish") return;
    // An older bob is stopped first, or two movements would add up on one item.
    if (node._floatAct) node.stopAction(node._floatAct);
    node._floatAct = zk::A::cycle({{"moveBy", 1, engine::Vec2{0, 3}}, {"moveBy", 1, engine::Vec2{0, -3}}}).at(&node);
}

void S_pond::loadWave(common::DynamicNode& node) {
    // The splash sits at the item's top but no higher than 160: y 120 with a height of 70 gives
    // 190, cut to 160.
    engine::Vec2 at = node.getPosition() + engine::Vec2{0, node.getContentSize().height};
    at.y = std::min(at.y, kSplashTop);
    auto wave = engine::Sprite::create("select/4/static/green/pond/wave1.png");
    wave->setPosition(at);
    addChild(wave, kSplashZ);
    zk::A::at(wave, {{"image", "select/4/static/green/pond/wave", 8, 0.08}, {"remove"}});
    auto splash = common::Tool::createParticle("shuihualz2", this);
    splash->setPosition(at);
    splash->setLocalZOrder(kSplashZ);
}

void S_pond::nodeTouchBegan(common::DynamicNode& node) {
    if (node._floatAct) node.stopAction(node._floatAct);
    node._floatAct.reset();
    loadWave(node);
    zk::soundEffect().play("sfx26109048");
}

}  // namespace korvel_mall
