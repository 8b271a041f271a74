/*
 * Decides where a thing dropped on the oven goes, from where the middle of its bottom edge lands:
 * food behind the open door, a pot on a free hob, other items on the top, and the rest on the
 * floor. _potPos marks the taken hobs and the light rings follow it; a drop or a rebuild sets a
 * mark, and picking the pot up clears it. Food inside is shown smaller while its record keeps its
 * own size, so the scale is applied anew at each build.
 */
#include "locations/korvel_mall/app/restaurant/node/S_oven.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven_door.h"
#include "locations/korvel_mall/com/node/D_pot.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::restaurant {
namespace {

const engine::Vec2 kRing[] = {{60.5, 136}, {187.7, 136}};
constexpr double kHobY = 116;
constexpr double kRingZ = 338;
constexpr double kRingTime = 0.3;

bool isFood(const common::DynamicNode& n) { return n._categoryName == "d_food" || n._categoryName == "d_mask_food"; }
bool isPot(const common::DynamicNode& n) { return n._categoryName == "d_pot"; }

}  // namespace

void S_oven::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_oven";
    _imgName = "restaurant/static/oven/1.png";
}

// The rings start hidden. lightAppear and lightDisappear use them unchecked, so this must have run
// before initData or a drop.
void S_oven::onRender() {
    common::StaticNode::onRender();
    for (int i = 0; i < 2; ++i) {
        auto ring = engine::Sprite::create("restaurant/static/oven/light.png");
        ring->setPosition(kRing[i]);
        ring->setScale(1.3);
        ring->setVisible(false);
        addChild(ring, kRingZ);
        _light[static_cast<std::size_t>(i)] = ring;
    }
}

void S_oven::loadOther() {
    if (Main* main = Main::current()) main->_oven = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    auto mask = engine::Sprite::create("restaurant/static/oven/mask.png");
    mask->setAnchorPoint({0.5, 1});
    mask->setPosition({127.5, 162});
    addChild(mask, kRingZ);
}

// p is the middle of the item's bottom edge in the oven's own units, while w and h stay in the
// units of the bounding box.
void S_oven::itemBox(const common::DynamicNode& item, double& w, double& h, engine::Vec2& p) const {
    const engine::Rect box = item.getCascadeBoundingBox();
    w = box.size.width;
    h = box.size.height;
    p = convertToNodeSpace({box.midX(), box.minY()});
}

void S_oven::initData() {
    // Walks a copy of the child list, which stays valid if the children change meanwhile.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !item->isItem()) continue;
        double w, h;
        engine::Vec2 p;
        itemBox(*item, w, h, p);
        if (p.y <= kInsideTop) {
            // Shown smaller; its record keeps its own size.
            item->setScale(item->getScaleX() * kInsideScale, item->getScaleY() * kInsideScale);
        } else if (isPot(*item)) {
            // The taken hobs are worked out again from where the pots stand, so a pot already
            // there keeps a second one off its hob.
            lightAppear(p.x);
        }
    }
}

int S_oven::hobOf(double x) const { return x <= getContentSize().width / 2 ? 0 : 1; }

bool S_oven::doorOpen() const {
    // A door that has not registered counts as closed.
    auto door = _door.lock();
    return door && door->isOpen();
}

// Marks the hob under x as taken and lights it; false means it was taken already.
bool S_oven::lightAppear(double x) {
    const auto i = static_cast<std::size_t>(hobOf(x));
    if (_potPos[i] == 1) return false;
    _potPos[i] = 1;
    auto& ring = _light[i];
    // A fade-out still running would end by hiding the ring, as when a pot is lifted and put back
    // within 0.3 s.
    ring->stopAllActions();
    ring->setOpacity(0);
    ring->setVisible(true);
    zk::A::line({{"easing", "sineOut", {"fadeTo", kRingTime, 255}}}).at(ring);
    return true;
}

bool S_oven::lightDisappear(double x) {
    const auto i = static_cast<std::size_t>(hobOf(x));
    if (_potPos[i] == 0) return false;
    _potPos[i] = 0;
    auto& ring = _light[i];
    ring->stopAllActions();
    zk::A::line({{"easing", "sineIn", {"fadeTo", kRingTime, 0}}, {"hide"}}).at(ring);
    return true;
}

// Answers true in every case, because a refused thing has already been sent to the floor.
bool S_oven::staticJudgeNode(common::DynamicNode& node, bool) {
    double w, h;
    engine::Vec2 p;
    itemBox(node, w, h, p);
    if (!node.isItem() || h >= kMaxHeight || w >= kMaxWidth || p.y <= 0) {
        placeFloor(node);
        return true;
    }
    std::optional<Drop> drop = judgeDynamicNode(node, p);
    if (!drop) {
        placeFloor(node);
        return true;
    }
    common::PlaceParams params;
    params.size = node._size;
    if (drop->z) params.z = *drop->z;
    // judgeDynamicNode has already shrunk _size for food put inside, so dividing gives back the
    // own size: at a scale of 0.8, 1 became 0.8 and returns to 1.
    const double own = drop->inside ? node._size / kInsideScale : node._size;
    placeBottomAt(node, drop->point, params);
    if (drop->inside) {
        // The record keeps the item's own size, so that a later visit (which shows food
        // inside at 0.8 of its size) does not shrink it again, nor does taking it out.
        node._size = own;
        common::ZimoTool::instance().saveNodeInfo(node, "size", own);
    }
    return true;
}

// Besides judging, this shrinks food that goes inside and lights the hob for a pot. An empty
// result means the floor.
std::optional<S_oven::Drop> S_oven::judgeDynamicNode(common::DynamicNode& item, engine::Vec2 p) {
    const double width = getContentSize().width;
    if (isFood(item) && p.x > 0 && p.x <= width && doorOpen() && p.y < 90) {
        item._size *= kInsideScale;
        item.setScale(item.getScaleX() * kInsideScale, item.getScaleY() * kInsideScale);
        const double w = item.getCascadeBoundingBox().size.width;
        // Taken from the drop height before it is limited: a drop at 20 gets 280, one at 80 gets
        // 220. Lower drops are thus in front, and all stay under the mask's 338.
        const double z = 300 - p.y;
        // The width is measured after shrinking, so an item then 60 wide is kept between 47 and
        // 170.
        common::Tool::limitNodePos(p, 17 + w / 2, 200 - w / 2, 25, 40);
        // Food inside is left out of drop detection until nodeTouchBegan turns it back on.
        common::Tool::cascadeSetIgnoreDetect(item, true);
        return Drop{p, z, true};
    }
    // Food that finds the door closed also comes here: dropped at 60 it goes on the top, at 40 to
    // the floor.
    if (p.y > 50 && p.x > -30) {
        if (isPot(item)) {
            const int hob = p.x < width / 2 ? 0 : 1;
            if (_potPos[static_cast<std::size_t>(hob)] == 1) return std::nullopt;
            const auto* pot = dynamic_cast<const D_pot*>(&item);
            const double b = pot ? pot->_benchOffsetY : 0;
            // Passes the ring's x and not the drop's, because at the exact middle hobOf picks the
            // left hob and the test above the right one.
            lightAppear(kRing[hob].x);
            return Drop{{kRing[hob].x, kHobY + b}, std::nullopt};
        }
        const double w = item.getCascadeBoundingBox().size.width;
        // Whatever the drop height, the item ends up between 105 and 140, on the top.
        common::Tool::limitNodePos(p, -30 + w / 2, width - w / 2 - 10, 105, 140);
        return Drop{p, std::nullopt};
    }
    return std::nullopt;
}

void S_oven::placeFloor(common::DynamicNode& node) { node.placeFloor(); }

void S_oven::nodeTouchBegan(common::DynamicNode& node) {
    // If no pot was marked on that hob, this does nothing.
    if (isPot(node)) lightDisappear(node.getPositionX());
    common::Tool::cascadeSetIgnoreDetect(node, false);
}

std::optional<double> S_oven::guideAction(bool isFirst) {
    zk::soundEffect().play(kGuideSound);
    int k = 0;
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        // Counts skipped children too, so the delay follows the child order: the fifth child waits
        // 0.05 x 2 = 0.1 s.
        ++k;
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !item->isItem()) continue;
        double w, h;
        engine::Vec2 p;
        itemBox(*item, w, h, p);
        // The first two children would wait a negative time: they hop at once.
        if (p.y >= kGuideHopFrom) common::ActionFn::jumpAction(*item, std::max(0.0, 0.05 * (k - 3)), 30);
    }
    if (auto door = _door.lock()) door->guideAction();
    // The first guide plays no voice and so returns no duration; later ones return the length of
    // the voice.
    if (isFirst) return std::nullopt;
    zk::soundVoice().play(kGuideVoice);
    return zk::sound().soundDuration(zk::SoundKind::Voice, kGuideVoice, 0);
}

}  // namespace korvel_mall::restaurant
