/*
 * Decides where a dropped node lands on the oven and keeps the hob rings and the heating element
 * in step with what is there. staticJudgeNode sends plates to the sink and asks judgeDynamicNode
 * for a place for other items; what finds none falls to the floor. _potPos records which ring is
 * taken and is rebuilt from the children in initData. The door registers itself in _door, and its
 * status decides whether food can go in, come out or heat.
 */
#include "locations/korvel_home/app/home/node/S_oven.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "locations/korvel_home/app/home/node/S_oven_door.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {

constexpr const char* kGuideSound = "sfx26105099";
constexpr const char* kLitRing = "home/static/oven/light.png";
constexpr const char* kGreyRing = "home/static/oven/light2.png";
// Rings lie above the front picture, and the front above the food, whose depth stays below 300 for
// drops above height 0.
constexpr double kRingDepth = 338;
constexpr double kFrontDepth = 320;
constexpr double kGuideHopHeight = 30;
constexpr double kGuideStagger = 0.05;

}  // namespace

void S_oven::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_oven";
}

void S_oven::onRender() {
    common::StaticNode::onRender();
    loadBuleLight();
}

void S_oven::loadOther() {
    setContentSize(kSize);
    addPictures(*this, {{"home/static/oven/front.png", {99.6, 70.2}, kFrontDepth}});
    _hotPipe = engine::Sprite::create("home/static/oven/door/red.png");
    _hotPipe->setPosition(80, 36.28);
    _hotPipe->setOpacity(0);
    addChild(_hotPipe);
    if (Main* m = Main::current()) m->_oven = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// Each ring is a lit and a grey sprite at the same place, with the grey one showing at first.
// lightAppear and lightDisappear use both, so this has to run before either.
void S_oven::loadBuleLight() {
    for (std::size_t i = 0; i < 2; ++i) {
        _light[i] = engine::Sprite::create(kLitRing);
        _light[i]->setPosition(kRingX[i], kRingY);
        _light[i]->setVisible(false);
        addChild(_light[i], kRingDepth);
        _light2[i] = engine::Sprite::create(kGreyRing);
        _light2[i]->setPosition(kRingX[i], kRingY);
        addChild(_light2[i], kRingDepth);
    }
}

void S_oven::initData() {
    auto door = _door.lock();
    // A missing door counts as closed here, so food inside heats; judgeDynamicNode asks for a door
    // that is open, so without one nothing new goes in.
    const bool closed = !door || door->_status == S_oven_door::kClosed;
    // Walks a copy of the child list, so a change to the list cannot upset the loop.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !item->isItem()) continue;
        if (isInside(*item)) {
            // Food in the compartment is shown shrunk as when it was put in; a closed
            // door keeps it heating.
            item->setScale(kFoodShrink * item->_size / _size);
            // May run once for each item inside; doWork stops the earlier pulse first, so one
            // remains.
            if (closed) doWork();
        } else if (isPot(*item)) {
            // Marks the ring as taken again, so a later pot cannot be set on top of this one.
            lightAppear(item->getPositionX());
        }
    }
}

void S_oven::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (Main* m = Main::current()) m->_kitchenOven = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_oven::isFood(const common::SceneObject& node) {
    // Every kind of food item (d_food, d_foodraw, d_foodfruit ...).
    return node._categoryName.rfind("d_food", 0) == 0;
}

// The world box is converted into oven units first, because kInsideTop is measured from the oven's
// lower edge.
bool S_oven::isInside(const engine::Node& child) const {
    return common::DropBox::of(*this, child.getWorldBoundingBox()).bottom.y <= kInsideTop;
}

bool S_oven::canTakeOut(const common::DynamicNode& node) const {
    auto door = _door.lock();
    // Without a door everything can be taken out; behind a closed one, what is inside stays.
    return !door || door->_status != S_oven_door::kClosed || !isInside(node);
}

bool S_oven::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 pos = referencePoint(node);
    // Comes before the plate test, so the corner that sends plates to the sink runs from x 15 up
    // to 30.
    if (pos.x < kRefuseX) return false;
    if (node._categoryName == "d_plate" && pos.y > kPlateY && pos.x < kPlateX) {
        Main* m = Main::current();
        auto sink = m ? m->_kitchenSink.lock() : nullptr;
        // A plate the sink does not take must not be left hanging where it was let go.
        if (!sink || !sink->staticJudgeNode(node)) node.placeFloor();
        return true;
    }
    if (node.isItem() && pos.y > 0) {
        if (auto place = judgeDynamicNode(node, pos)) {
            common::PlaceParams p;
            p.z = place->z;
            p.size = place->size;
            placeBottomAt(node, place->point, p);
            return true;
        }
    }
    node.placeFloor();
    return true;
}

// More than a query: it rescales food meant for the compartment and takes a ring for a pot, so
// call it when the item will really be placed.
std::optional<S_oven::Place> S_oven::judgeDynamicNode(common::DynamicNode& node, const engine::Vec2& pos) {
    auto door = _door.lock();
    const bool open = door && door->_status == S_oven_door::kOpen;
    // Tested before the hob, as the two ranges overlap between heights 50 and 90. Food dropped at
    // 60 goes inside when the door is open and onto the hob top when it is not.
    if (isFood(node) && pos.x > 0 && pos.x <= kSize.width && pos.y < kCompartmentTop && open) {
        Place place;
        place.size = kFoodShrink * node._size;
        // The shrink is applied before the width is read, so that the clamp below can work with
        // the smaller size.
        node.setScale(place.size);
        const double w = referenceWidth(node);
        place.point = {pos.x, kCompartmentFloor};
        common::Tool::limitNodePos(place.point, kCompartmentLeft + w / 2, kCompartmentRight - w / 2);
        // A lower drop gets a greater depth: height 20 gives 280, height 80 gives 220.
        place.z = kCompartmentDepth - pos.y;
        return place;
    }
    if (pos.y > kHobAboveY && pos.x > kHobLeftX) {
        Place place;
        place.size = node._size;
        if (isPot(node)) {
            const double ringX = pos.x < kRingSplit ? kRingX[0] : kRingX[1];
            // A ring that already holds a pot gives no place, and staticJudgeNode then drops the
            // new pot to the floor.
            if (!lightAppear(ringX)) return std::nullopt;
            double bench = node._myInfo ? common::Params::number(node._myInfo->params, "benchOffsetY", 0) : 0;
            place.point = {ringX, kPotY + bench};
            return place;
        }
        const double w = referenceWidth(node);
        place.point = pos;
        // An item 40 wide is held between x -10 and 160. Its bottom is raised to at least 94, even
        // when it was dropped at 60.
        common::Tool::limitNodePos(place.point, w / 2 + kHobMinX, kHobMaxX - w / 2, kHobMinY, kHobMaxY);
        return place;
    }
    return std::nullopt;
}

bool S_oven::lightAppear(double x) {
    const int i = ringAt(x);
    if (_potPos[i] == 1) return false;
    _potPos[i] = 1;
    // Running fades are stopped on both sprites. Otherwise the hide queued by lightDisappear could
    // still fire and put out a ring that has just been lit again.
    _light[i]->stopAllActions();
    _light2[i]->stopAllActions();
    _light[i]->setVisible(true);
    _light[i]->setOpacity(0);
    zk::A::at(_light[i], {{"easing", "sineOut", {"fadeTo", 0.3, 255}}});
    _light2[i]->setVisible(false);
    return true;
}

void S_oven::lightDisappear(double x) {
    const int i = ringAt(x);
    // A ring that is already free is left alone, so its grey picture does not fade in again.
    if (_potPos[i] == 0) return;
    _potPos[i] = 0;
    _light[i]->stopAllActions();
    _light2[i]->stopAllActions();
    _light2[i]->setVisible(true);
    _light2[i]->setOpacity(0);
    zk::A::at(_light2[i], {{"easing", "sineOut", {"fadeTo", 0.5, 255}}});
    zk::A::at(_light[i], {{"easing", "sineIn", {"fadeTo", 0.3, 0}}, {"hide"}});
}

void S_oven::doWork(bool) {
    // Ends a pulse or fade still running, so that it does not compete with the new cycle.
    _hotPipe->stopAllActions();
    zk::A::cycle({{"fadeTo", 0.3, 230}, {"fadeTo", 0.3, 255}}).at(_hotPipe);
    _isWorking = true;
}

void S_oven::stopWork() {
    _hotPipe->stopAllActions();
    zk::A::at(_hotPipe, {{"fadeTo", 0.2, 0}});
    // The flag drops at once, while the element still takes 0.2 seconds to fade.
    _isWorking = false;
}

void S_oven::nodeTouchBegan(common::DynamicNode& node) {
    // Relies on the pot still having its place on the hob, since its x tells which ring to free.
    if (isPot(node)) lightDisappear(node.getPositionX());
}

std::optional<double> S_oven::guideAction(bool) {
    zk::soundEffect().play(kGuideSound);
    const auto& kids = getChildren();
    for (std::size_t k = 0; k < kids.size(); ++k) {
        auto* item = dynamic_cast<common::DynamicNode*>(kids[k].get());
        if (!item || !item->isItem() || !item->_myInfo) continue;
        // Uses the recorded height, not the present one; an item without a recorded position
        // counts as 0 and is skipped.
        if (common::Params::point(item->_myInfo->params, "position", {0, 0}).y < kGuideHobY) continue;
        // k counts all children, pictures included. Up to index 3 the delay is 0; index 5 waits
        // 0.1 seconds.
        const double delay = std::max(0.0, kGuideStagger * (static_cast<double>(k) - 3));
        common::ActionFn::jumpAction(*item, delay, kGuideHopHeight);
    }
    return std::nullopt;
}

}  // namespace korvel_home
