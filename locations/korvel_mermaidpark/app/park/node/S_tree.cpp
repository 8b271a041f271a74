/*
 * Handles the tree's shake, its single seat and its night pictures. Crowns add themselves to
 * _crown, and clickEvent passes the shake on to them and to the ladder; it is reached by a tap or
 * by a character sitting down. A drop is tried against the seat first and otherwise handed to the
 * pond. _isTouch marks a running shake, while _isPlace records the seat for saving.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_tree.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_ladder.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tree_crown.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_tree::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_tree";
    _imgName = "park/static/tree/1.png";
    _canPlaceRole = true;
    // Taps on the water reach the tree through the pond it stands in, and taps on its
    // own picture reach it directly (above the water, its trunk and branches stand out
    // of the pond's box); a tap on a transparent pixel passes on.
    _ignoreTouch = false;
    _isPlace = common::Params::integer(params, "isPlace", kFree) == kTaken ? kTaken : kFree;
}

void S_tree::loadOther() {
    _ribbon = engine::Sprite::create("park/static/tree/2.png");
    _ribbon->setAnchorPoint({0.5, 1});
    _ribbon->setPosition(430, 546);
    addChild(_ribbon, 10000);
    const engine::Vec2 places[] = {{302, 425}, {325.5, 175.2}};
    for (int i = 0; i < 2; ++i) {
        auto n = engine::Sprite::create("park/static/tree/n_" + std::to_string(i + 1) + ".png");
        n->setPosition(places[i]);
        n->setScale(1.01);
        n->setOpacity(0);
        n->setVisible(false);
        addChild(n, 500);
        _nightNode.push_back(n);
    }
}

void S_tree::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (_ribbon) common::Tool::flagAction(*_ribbon, 0, 0, 1, 1.0, 1.02);
    Main* m = Main::current();
    // On any other page the ribbon still waves, but the tree is not registered with Main and so is
    // not put in its night list.
    if (!m || m->_sceneName != Main::kPage) return;
    auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    m->_tree = self;
    m->_night_S_node.push_back(self);
}

// Locks each weak entry and skips crowns that are gone. The returned pointers keep the rest alive
// while the caller loops over them.
std::vector<std::shared_ptr<S_tree_crown>> S_tree::crowns() const {
    std::vector<std::shared_ptr<S_tree_crown>> out;
    for (const auto& w : _crown)
        if (auto c = w.lock()) out.push_back(c);
    return out;
}

bool S_tree::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    // Returning false leaves the tap to the caller, both during a shake and on a transparent
    // pixel.
    if (_isTouch || !isTouchNotAlpha(x, y)) return false;
    clickEvent();
    return true;
}

void S_tree::clickEvent() {
    // Repeated here because staticJudgeNode calls this without going through onTouchBegan2. The
    // flag stays up for four steps of 0.1 seconds, and the last skew to 0 leaves the trunk
    // upright.
    if (_isTouch) return;
    _isTouch = true;
    for (const auto& c : crowns()) c->swayAction(getPosition());
    zk::soundEffect().play(kShakeSound);
    if (auto l = _ladder.lock()) l->flutterAction();
    // The callback holds the tree weakly, so the running action does not keep its own node alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::SkewTo::create(kShakeStep, -0.5, 0),
        engine::SkewTo::create(kShakeStep, 0.5, 0),
        engine::SkewTo::create(kShakeStep, -0.25, 0),
        engine::SkewTo::create(kShakeStep, 0, 0),
        engine::CallFunc::create([weak] {
            if (auto t = std::dynamic_pointer_cast<S_tree>(weak.lock())) t->_isTouch = false;
        }),
    }));
}

bool S_tree::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const engine::Vec2 p = referencePoint(node);
    const double w = referenceWidth(node);
    const engine::Rect box = node.getWorldBoundingBox();
    // Height measured in the tree's own units, by converting the top and bottom of the world box,
    // so that it can be added to p.y.
    const double h = convertToNodeSpace({box.midX(), box.maxY()}).y - convertToNodeSpace({box.midX(), box.minY()}).y;
    // Whether the seat is free is read from the child count, not from _isPlace.
    const bool free = common::ZimoTool::instance().getNodeChildNum(*this) == 0;
    // The reach is wider than the resting place. An item 40 wide and 60 high dropped at (535, 120)
    // has its middle at 150 and is accepted, then clamped to x between 450 and 500 and y between
    // 195 and 200, ending at (500, 195).
    if (free && p.x > kSeatLeft && p.x < kSeatRight && p.y + h / 2 > kSeatReach) {
        engine::Vec2 at = p;
        common::Tool::limitNodePos(at, kSeatLeft + w / 2, kSeatClampRight - w / 2, kSeatLow, kSeatHigh);
        if (auto* role = dynamic_cast<common::RoleNode*>(&node); role && node.isRole()) {
            // Applied after the clamp, so a sitting character's bottom may lie below kSeatLow. If
            // the tree is already shaking, clickEvent does nothing but the character is still
            // seated.
            at.y -= role->sitAction();
            clickEvent();
        }
        placeBottomAt(node, at);
        _isPlace = kTaken;
        if (_myInfo) setParam("isPlace", kTaken);
        return true;
    }
    Main* m = Main::current();
    auto pond = m ? m->_pond.lock() : nullptr;
    // The comparison with this keeps the tree from calling itself without end should it be
    // registered as the pond.
    return pond && pond.get() != this ? pond->staticJudgeNode(node, behind) : false;
}

void S_tree::freeSeat() {
    _isPlace = kFree;
    if (_myInfo) setParam("isPlace", kFree);
}

void S_tree::nodeTouchBegan(common::DynamicNode&) { freeSeat(); }

// A seated character stands up as it leaves the branch.
void S_tree::roleTouchBegan(common::DynamicNode& node) {
    // The seat is freed before the checks below, so it is released even for a character that is
    // already standing.
    freeSeat();
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    role->_status = 1;
    role->resetLegs();
}

void S_tree::night() {
    for (const auto& n : _nightNode) {
        // Stops a daytime sequence whose closing Hide would otherwise make the picture vanish
        // after night has shown it.
        n->stopAllActions();
        n->setVisible(true);
        n->runAction(engine::FadeTo::create(kNightFade, 255));
    }
}

void S_tree::daytime() {
    for (const auto& n : _nightNode) {
        n->stopAllActions();
        n->runAction(engine::Sequence::create({engine::FadeTo::create(kNightFade, 0), engine::Hide::create()}));
    }
}

}  // namespace korvel_mermaidpark
