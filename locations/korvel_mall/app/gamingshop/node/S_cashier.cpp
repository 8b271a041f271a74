/*
 * Decides where things dropped on the juice-bar counter end up. staticJudgeNode sets roles down
 * behind the counter, puts items on a top through topFor, and leaves the rest to handOff, which
 * moves the thing clear of the counter and places it on the belt or the light grid. Main links the
 * fixtures: the counter registers itself there in onRender, and S_cabinet1 looks it up to pass on
 * what it does not keep.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/gamingshop/node/S_register.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
// The two tops: the right one is tested first.
constexpr double kRightMinX = 380, kRightMaxX = 530, kRightMinY = 74, kRightMaxY = 110;
// A point is accepted up to 220, but the top itself reaches 250, so a thing 60 wide let go at 220
// keeps its place.
constexpr double kLeftMinX = 120, kLeftMaxX = 220, kLeftEndX = 250, kLeftMinY = 95, kLeftMaxY = 110;
// Half the counter's width either side of x 200.
constexpr double kGridSideMin = -65;
constexpr double kBeltSideMax = 465;
constexpr double kGuideVoiceFallback = 2;
}  // namespace

void S_cashier::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_cashier";
}

void S_cashier::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_cashier::loadOther() {
    auto picture = engine::Sprite::create("gamingshop/static/juiceshop/cabinet.png");
    // Anchored at its corner, the enlarged picture grows up and to the right from the counter's
    // origin.
    picture->setAnchorPoint({0, 0});
    picture->setPosition({0, 0});
    picture->setScale(kPictureScale);
    addChild(picture);
}

void S_cashier::onRender() {
    common::StaticNode::onRender();
    if (Main* main = Main::current()) main->_cashier = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// The bottom point chooses the top, and the width then pulls the thing in from the edge. A thing
// 100 wide at (520, 60) takes the right top and moves to (480, 74), its right side at 530.
std::optional<engine::Vec2> S_cashier::topFor(engine::Vec2 p, double w) {
    if (p.y <= kTopsAbove) return std::nullopt;
    if (p.x > kRightMinX && p.x <= kRightMaxX) {
        p.x = std::clamp(p.x, w / 2, std::max(w / 2, kRightMaxX - w / 2));
        p.y = std::clamp(p.y, kRightMinY, kRightMaxY);
        return p;
    }
    if (p.x > kLeftMinX && p.x <= kLeftMaxX) {
        p.x = std::clamp(p.x, kLeftMinX + w / 2, std::max(kLeftMinX + w / 2, kLeftEndX - w / 2));
        p.y = std::clamp(p.y, kLeftMinY, kLeftMaxY);
        return p;
    }
    return std::nullopt;
}

bool S_cashier::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node, true);
    if (node.isRole()) {
        if (p.x >= 0 && p.y > kTopsAbove) {
            // Set down behind the counter.
            engine::Vec2 at = common::ZimoTool::instance().getFloorPoint(node, this);
            at.y += kBehindRaise;
            node.placeFloor(at);
            return true;
        }
    } else if (node.isItem()) {
        std::optional<engine::Vec2> top = topFor(p, referenceWidth(node, true));
        // An item that may not be placed loses its top and goes to handOff like one that missed.
        if (top && !node.canPlace()) top.reset();
        if (top) {
            placeBottomAt(node, *top);
            return true;
        }
    }
    handOff(node, p);
    return true;
}

void S_cashier::handOff(common::DynamicNode& node, std::optional<engine::Vec2> given) {
    Main* main = Main::current();
    engine::Node* parent = node.getParent();
    if (!main || !parent) {
        node.placeFloor();
        return;
    }
    const engine::Vec2 p = given.value_or(convertToNodeSpace(parent->convertToWorldSpace(node.getPosition())));
    // A point at exactly 200 goes to the light grid.
    auto target = (p.x > kSplitX ? main->_autoRoad : main->_lightGrid).lock();
    if (!target || target->isCleanedUp()) {
        node.placeFloor();
        return;
    }
    // In front of the counter: the thing's y goes to just below the counter's bottom.
    if (p.y > 0) {
        engine::Vec2 world = parent->convertToWorldSpace(node.getPosition());
        world.y = getBottomY() - 2;
        node.setPosition(parent->convertToNodeSpace(world));
    }
    // Wholly on the target's side of x 200.
    const engine::Rect box = node.getWorldBoundingBox();
    const double edgeX = convertToWorldSpace(p).x;
    double shift = 0;
    // The thing's inner edge is moved to the drop point. If that is at world x 500 and the box
    // spans 480 to 540, the grid side shifts it by -40 to end at 500, and the belt side by 20 to
    // start there. Drops beyond -65 or 465 are not shifted.
    if (p.x > kGridSideMin && p.x < kSplitX) shift = edgeX - box.maxX();
    else if (p.x > kSplitX && p.x < kBeltSideMax) shift = edgeX - box.minX();
    if (shift != 0) {
        engine::Vec2 world = parent->convertToWorldSpace(node.getPosition());
        world.x += shift;
        node.setPosition(parent->convertToNodeSpace(world));
    }
    common::ZimoTool& zt = common::ZimoTool::instance();
    engine::Node* floor = main->getFloorNode(&node, this);
    if (!floor) floor = zt.rootNode();
    if (!floor) return;
    // The floor point is taken after both moves, then carried through world space into the
    // target's units.
    const engine::Vec2 at = target->convertToNodeSpace(floor->convertToWorldSpace(zt.getFloorPoint(node, this)));
    common::PlaceParams params;
    params.pos = at;
    node.placeNode(target.get(), params);
}

// Hops the counter and the objects on it to draw attention. The first call stays without voice and
// returns nothing; later ones return the voice's length, or 2 s if it is not known.
std::optional<double> S_cashier::guideAction(bool isFirst) {
    runAction(engine::Sequence::create({engine::JumpBy::create(0.4, {0, 0}, 30, 1),
                                        engine::ScaleBy::create(0.1, 1.04, 0.95), engine::ScaleTo::create(0.1, 1)}));
    zk::soundEffect().play(kGuideSound);
    const auto& children = getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* child = dynamic_cast<common::SceneObject*>(children[i].get());
        if (!child || child->myType().empty()) continue;
        if (auto* reg = dynamic_cast<S_register*>(child)) {
            reg->jumpAction();
            continue;
        }
        // Children hop in turn: the first three at once, the fourth after 0.05 s, the fifth after
        // 0.1 s. Skipped children still count.
        const double delay = 0.05 * (static_cast<double>(i + 1) - 3);
        common::ActionFn::jumpAction(*child, std::max(0.0, delay), 40);
    }
    if (isFirst) return std::nullopt;
    zk::soundVoice().play(kGuideVoice);
    return zk::sound().soundDuration(zk::SoundKind::Voice, kGuideVoice, kGuideVoiceFallback);
}

}  // namespace korvel_mall::gamingshop
