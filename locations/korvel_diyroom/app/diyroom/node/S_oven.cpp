/*
 * Judges drops on the oven, keeps the ring lights in step with the pots and runs the heating
 * display. A drop goes through staticJudgeNode to insideRule or hobRule, which answer with a
 * bottom centre and a depth, or with nothing when the item must fall. The door drives the heat by
 * calling doWork and stopWork, and registers itself in _door, which doorOpen reads. lightAppear
 * and lightDisappear share _lightCount, so a pot set down must be matched by one taken off. After
 * loading, initData rebuilds lights and heating from the children.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_oven.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/progress/ProgressTo.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_oven_door.h"
#include "zk/actions/A.h"

namespace korvel_diyroom {

const S_oven::Model& S_oven::model(int tag) {
    static const Model one{{5.0, 1.0}, {109.9, 19.4}, {182.2, 67.0}, {{{51.4, 122.5}, {157.8, 122.9}}}, {105.1, 107.5},
                           55, 170, 5, 20};
    static const Model two{{0, 0}, {142.9, 35.5}, {182.2, 67.0}, {{{65.0, 120.0}, {170.0, 120.0}}}, {116.2, 105.3},
                           69, 200, 5, 20};
    return tag == 2 ? two : one;
}

void S_oven::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_oven";
    _tag = common::Params::integer(params, "tag", 1);
    _imgPre = common::Params::text(params, "imgPre", "diyroom/static/oven/" + std::to_string(_tag) + "/");
    _imgName = _imgPre + "1.png";
}

void S_oven::loadOther() {
    const Model& m = model(_tag);
    for (std::size_t i = 0; i < 2; ++i) {
        _light[i] = common::Tool::addPicture(*this, _imgPre + "light.png", m.rings[i], kRingZ);
        common::Tool::changeAnchorP(*_light[i], {0.5, 0});
        _light[i]->setVisible(false);
    }
    _light2 = {common::Tool::addPicture(*this, _imgPre + "light2.png", m.plate, kRingZ)};
    _light2.front()->setVisible(false);
    _progress = engine::ProgressTimer::create(engine::Sprite::create(_imgPre + "bar.png"));
    _progress->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint x 0 with a change rate of 1 across and 0 up makes the bar grow rightwards from its
    // left edge at full height.
    _progress->setMidpoint({0, 0});
    _progress->setBarChangeRate({1, 0});
    _progress->setPercentage(0);
    _progress->setPosition(m.progress);
    addChild(_progress, kBarZ);
    auto top = common::Tool::addPicture(*this, _imgPre + "1_1.png", m.top, kTopZ);
    top->setAnchorPoint({0, 0});
    _hotPipe = common::Tool::addPicture(*this, _imgPre + "2.png", m.hotPipe, 0);
    _hotPipe->setOpacity(0);
    if (_tag == 2) common::Tool::addPicture(*this, "diyroom/static/oven/2/3.png", {115.0, 84.6}, 999);
}

// An item at y 90 whose offset to its bottom centre is 20 has its bottom at 70, under the limit of
// 73, so it lies inside.
bool S_oven::liesInside(const common::DynamicNode& item, double y) {
    return y - common::Tool::getChangeAnchorOffset(item, {0.5, 0}).y <= kLyingInside;
}

void S_oven::initData() {
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !item->isItem()) continue;
        common::Tool::cascadeSetIgnoreDetect(*item, true);
        item->setScale(kFoodShrink * item->_size / _size);
        const double y = item->_myInfo ? common::Params::point(item->_myInfo->params, "position", item->getPosition()).y
                                       : item->getPositionY();
        if (liesInside(*item, y) && !doorOpen()) {
            // Back with food inside a closed oven: heating at once, the bar already full.
            doWork(true);
            progressLight();
        } else if (isPot(*item)) {
            // The count of lit rings is not saved, so each pot found on the hob adds itself again
            // here.
            lightAppear(item->getPositionX());
            item->_ignoreDetect = false;
        }
    }
}

void S_oven::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (Main* m = Main::current()) m->_kitchenOven = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// Without a registered door the oven counts as closed: food is not let in, and initData treats
// food lying inside as heating.
bool S_oven::doorOpen() const {
    auto door = _door.lock();
    return door && door->_status == S_oven_door::kOpen;
}

// True means the drop has been dealt with, even when the item was sent to the floor. Food that
// insideRule turns down is not tried on the hob.
bool S_oven::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node);
    if (p.x < kRefuseX) return false;
    std::optional<Place> place;
    if (p.y > 0 && node.isItem()) {
        const bool inside = isFood(node) && p.x > 0 && p.x <= getContentSize().width && doorOpen() && p.y < kInsideTop;
        place = inside ? insideRule(node, p) : hobRule(node, p);
    }
    if (!place) {
        node.placeFloor();
        return true;
    }
    common::PlaceParams params;
    params.pos = place->pos + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    params.z = place->z;
    // The rules leave the item with a scale relative to its present holder; multiplying by
    // holderSize turns that into a size. Food of _size 1 in a holder of size 0.5 gets scale 1.6 in
    // insideRule, hence size 0.8 here.
    params.size = node.getScaleX() * node.holderSize();
    params.high = 3;
    node.placeNode(this, params);
    common::Tool::cascadeSetIgnoreDetect(node, true);
    // The cascade above also covers the pot itself; clearing its own flag lets it go on taking
    // drops while it stands on the hob.
    if (isPot(node)) node._ignoreDetect = false;
    return true;
}

std::optional<S_oven::Place> S_oven::insideRule(common::DynamicNode& node, engine::Vec2 p) {
    const Model& m = model(_tag);
    const double before = node.getScaleX();
    // Shrink before measuring, because the limits below apply to the food as it will lie inside.
    node.setScale(kFoodShrink * node._size / node.holderSize());
    const common::DropBox c = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double w = referenceWidth(node);
    if (c.width > m.maxX || c.height > kInsideMaxHeight) {
        // Refused food falls at its own size.
        node.setScale(before);
        return std::nullopt;
    }
    Place place;
    // Depth follows the height of the drop before it is limited: a drop at y 10 gets 290 and one
    // at y 80 gets 220, so the lower one is drawn in front.
    place.z = kInsideZ - p.y;
    place.pos = p;
    // Half the width is kept free at both sides: in model 1, food 40 wide stays between x 75 and
    // 150.
    common::Tool::limitNodePos(place.pos, m.minX + w / 2, m.maxX - w / 2, m.minY, m.maxY);
    return place;
}

std::optional<S_oven::Place> S_oven::hobRule(common::DynamicNode& node, engine::Vec2 p) {
    if (p.y <= kHobAboveY || p.x <= kHobLeftX || !isPot(node)) return std::nullopt;
    // A ring's place is its bottom centre.
    const auto& ring = _light[p.x < getContentSize().width / 2 ? 0 : 1];
    Place place;
    place.pos = ring->getPosition();
    if (node._tag == 2) place.pos.y -= kLowPot;
    place.z = kPotZ;
    // The ring is lit while the place is still being worked out, so the caller must go on to place
    // the pot once this rule has answered.
    lightAppear(place.pos.x);
    return place;
}

void S_oven::lightAppear(double x) {
    auto& ring = _light[static_cast<std::size_t>(ringAt(x))];
    ++_lightCount;
    // A fade-out may still be running on this ring; left alone, its final hide would put out the
    // ring just lit.
    ring->stopAllActions();
    ring->setOpacity(0);
    ring->setVisible(true);
    zk::A::at(ring, {{"easing", "sineOut", {"fadeTo", kRingFade, 255}}});
    _light2.front()->setVisible(true);
    _light2.front()->setOpacity(255);
}

void S_oven::lightDisappear(double x) {
    --_lightCount;
    auto& ring = _light[static_cast<std::size_t>(ringAt(x))];
    // Both rings share the plate light, so it goes dark only when the last pot has left.
    if (_lightCount <= 0) _light2.front()->setOpacity(0);
    ring->stopAllActions();
    zk::A::at(ring, {{"easing", "sineIn", {"fadeTo", kRingFade, 0}}, {"hide"}});
}

void S_oven::nodeTouchBegan(common::DynamicNode& node) {
    // The ring is found from the pot's x, so this has to run while the pot still has its place on
    // the hob.
    if (isPot(node)) lightDisappear(node.getPositionX());
    common::Tool::cascadeSetIgnoreDetect(node, false);
}

void S_oven::doWork(bool ignoreProgress) {
    _hotPipe->stopAllActions();
    if (!ignoreProgress) playProgress();
    zk::A::cycle({{"fadeTo", 0.3, 230}, {"fadeTo", 0.3, 255}}).at(_hotPipe);
}

void S_oven::playProgress() {
    _progress->stopAllActions();
    _progress->setOpacity(255);
    _progress->setPercentage(0);
    // The bar is the oven's child, so a strong pointer in its action would make the oven keep
    // itself alive until the action ended.
    std::weak_ptr<engine::Node> self = weak_from_this();
    _progress->runAction(engine::Sequence::create({engine::ProgressTo::create(kBarFill, 100), engine::CallFunc::create([self] {
                                                       if (auto o = std::dynamic_pointer_cast<S_oven>(self.lock()))
                                                           o->progressLight();
                                                   })}));
}

void S_oven::progressLight() {
    _progress->stopAllActions();
    _progress->setOpacity(255);
    _progress->setPercentage(100);
    zk::A::cycle({{"fadeTo", 0.4, 220}, {"fadeTo", 0.4, 255}}).at(_progress);
}

void S_oven::stopWork() {
    _hotPipe->stopAllActions();
    // This also drops a fill still under way, so its callback cannot start the pulsing after the
    // oven has stopped.
    _progress->stopAllActions();
    _progress->setOpacity(0);
    zk::A::at(_hotPipe, {{"fadeTo", 0.2, 0}});
}

}  // namespace korvel_diyroom
