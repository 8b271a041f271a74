/*
 * Runs a tree with a one-place swing, a shake on tap and falling leaves. _state tells whether the
 * swing is free: initData sets it from the children, a fitting drop fills it and nodeTouchBegan
 * empties it. The swing's motion is made of cycles on its parts and on the held item, and picking
 * the item up ends them by rebuilding the parts and stopping the item's two stored actions. Leaves
 * come from a steady trickle and from a burst on tap, both through flowAction.
 */
#include "locations/korvel_mall/app/select/node/S_tree_pink.h"

#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"
#include "zk/actions/A.h"
#include "zk/random/RD.h"
#include "zk/random/T.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_tree_pink::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_tree_pink";
    // Whether the swing holds something is taken from what the tree holds once it is
    // built (initData): a run that ended before the tree wrote `state` on leaving would
    // otherwise come back with an empty swing that refuses every item.
    _state = kHolds;
}

void S_tree_pink::onRender() {
    common::StaticNode::onRender();
    setAnchorPoint(_anchor.value_or(engine::Vec2{0.5, 0}));
    setPosition(_position);
    // _size is divided by the holder's size, so the scale given here is relative to whatever the
    // tree hangs in.
    setScale(_size / holderSize());
    setContentSize(kSize);
    auto trunk = engine::Sprite::create("select/4/static/green/pink/1.png");
    trunk->setPosition(252, 192);
    addChild(trunk);
    loadSwing();
    _crown = engine::Sprite::create("select/4/static/green/pink/2.png");
    _crown->setPosition(231, 477);
    addChild(_crown);
    const struct {
        engine::Vec2 at;
        double scale;
    } stars[] = {{{32, 123}, 1}, {{72, 73}, 0.7}, {{388, 66}, 1}};
    for (const auto& s : stars) {
        auto star = engine::Sprite::create("select/4/static/green/pink/star.png");
        // Each star is anchored at its top edge, so starShake turns it about its hanging point.
        // The z of -1 puts it behind the crown.
        star->setAnchorPoint({0.5, 1});
        star->setPosition(s.at);
        star->setScale(s.scale);
        _crown->addChild(star, -1);
        _star.push_back(star);
    }
}

// The seat's two side pieces are its children and move with it, while the ropes are separate
// children of the tree. The ropes are anchored at their top, so skewing and stretching leave the
// upper end in place. They hang 105 apart (115 and 220), the same as the side pieces (-2 and 103).
void S_tree_pink::loadSwing() {
    _swing = engine::Sprite::create("select/4/static/green/pink/swing/1.png");
    _swing->setPosition(172, 150);
    addChild(_swing);
    auto left = engine::Sprite::create("select/4/static/green/pink/swing/3.png");
    left->setPosition(-2, 4);
    _swing->addChild(left);
    auto right = engine::Sprite::create("select/4/static/green/pink/swing/3.png");
    right->setPosition(103, 4);
    right->setFlippedX(true);
    _swing->addChild(right);
    _line1 = engine::Sprite::create("select/4/static/green/pink/swing/2.png");
    _line1->setAnchorPoint({0.5, 1});
    _line1->setPosition(115, 280);
    addChild(_line1);
    _line2 = engine::Sprite::create("select/4/static/green/pink/swing/2.png");
    _line2->setAnchorPoint({0.5, 1});
    _line2->setPosition(220, 280);
    addChild(_line2);
}

// Fresh parts start at rest with no running actions, whatever phase of the swing the old ones were
// in. Parts not yet built are skipped.
void S_tree_pink::swingInit() {
    for (auto* part : {&_swing, &_line1, &_line2})
        if (*part) (*part)->removeFromParent();
    loadSwing();
}

void S_tree_pink::initData() {
    // An item restored on the tree is the one on the swing: a swing saved empty while
    // its item stayed (or the other way round) follows what is really there.
    bool holds = false;
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && item->isItem()) {
            holds = true;
            _swingNode = std::static_pointer_cast<common::DynamicNode>(item->shared_from_this());
        }
    _state = holds ? kHolds : kEmpty;
    // Each call adds another endless loop to the tree, so this belongs to a step that runs once
    // per build.
    littleFlow();
}

bool S_tree_pink::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 b = referencePoint(node);
    const bool takes = _state == kEmpty && node.isItem() && GardenDrop::smallerThan(node, kLimit) &&
                       (b - kTestPoint).length() < kReach;
    // A node the swing cannot take, because it is occupied, not an item, too big or too far from
    // kTestPoint, goes to the floor below. The result is true here too, so the tree accounts for
    // the drop either way.
    if (!takes) {
        GardenDrop::toFloorBelow(node);
        return true;
    }
    // kSeatPoint is where the bottom centre of the item goes; the offset converts it to the item's
    // own anchor. Clothes go lower by half their width, 40 for a width of 80.
    engine::Vec2 place = kSeatPoint + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    if (node._categoryName == "d_clothes") place.y -= node.getContentSize().width / 2;
    _state = kHolds;
    common::PlaceParams p;
    p.pos = place;
    node.placeNode(this, p);
    _swingNode = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    // The swing starts after placeNode because the item's moves are relative to its seat and
    // nodeSwing takes its scale as the resting one.
    swingAction();
    nodeSwing(node);
    return true;
}

// The ropes skew in opposite directions with the same timing. The seat's four moves take it to
// -10, 0, +10 and back to 0, so a full round adds no drift.
void S_tree_pink::swingAction() {
    const double t = kSwingStep;
    zk::A::cycle({{"skewTo", t, 3, 0}, {"skewTo", t, 0, 0}, {"skewTo", t, -3, 0}, {"skewTo", t, 0, 0}}).at(_line1);
    zk::A::cycle({{"scaleTo", t, 1, 1.08}, {"scaleTo", t, 1, 1}, {"scaleTo", t, 0.8, 0.92}, {"scaleTo", t, 1, 1}}).at(_line1);
    zk::A::cycle({{"skewTo", t, -3, 0}, {"skewTo", t, 0, 0}, {"skewTo", t, 3, 0}, {"skewTo", t, 0, 0}}).at(_line2);
    zk::A::cycle({{"scaleTo", t, 1, 1.08}, {"scaleTo", t, 1, 1}, {"scaleTo", t, 0.8, 0.92}, {"scaleTo", t, 1, 1}}).at(_line2);
    zk::A::cycle({{"scaleTo", t, 1.1, 0.9}, {"scaleTo", t, 1, 1}, {"scaleTo", t, 0.9, 0.9}, {"scaleTo", t, 1, 1}}).at(_swing);
    zk::A::cycle({{"moveBy", t, engine::Vec2{0, -10}}, {"moveBy", t, engine::Vec2{0, 10}}, {"moveBy", t, engine::Vec2{0, 10}},
                  {"moveBy", t, engine::Vec2{0, -10}}})
        .at(_swing);
}

// Scales are multiples of the item's own scale, so it keeps its size: at 0.8 it goes to 0.92, 0.8,
// 0.68 and 0.8. Both actions are stored so that picking the item up can stop just these two.
void S_tree_pink::nodeSwing(common::DynamicNode& node) {
    const double s = node.getScale();
    const double t = kSwingStep;
    _nodeSwingAct1 = zk::A::cycle({{"moveBy", t, engine::Vec2{0, -10}}, {"moveBy", t, engine::Vec2{0, 10}},
                                   {"moveBy", t, engine::Vec2{0, 10}}, {"moveBy", t, engine::Vec2{0, -10}}})
                         .at(&node);
    _nodeSwingAct2 =
        zk::A::cycle({{"scaleTo", t, 1.15 * s}, {"scaleTo", t, s}, {"scaleTo", t, 0.85 * s}, {"scaleTo", t, s}}).at(&node);
}

// The actions can be stopped in the middle of a step, so the scale is put back to _size
// explicitly. The handles are cleared afterwards, which makes a second call skip the stopping.
void S_tree_pink::nodeTouchBegan(common::DynamicNode& node) {
    _state = kEmpty;
    swingInit();
    if (_nodeSwingAct1) node.stopAction(_nodeSwingAct1);
    if (_nodeSwingAct2) node.stopAction(_nodeSwingAct2);
    _nodeSwingAct1.reset();
    _nodeSwingAct2.reset();
    _swingNode.reset();
    node.setScale(node._size);
}

void S_tree_pink::onExitTransitionStart() {
    if (_myInfo) setParam("state", _state);
}

bool S_tree_pink::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Taps are swallowed until the last step of the crown's shake clears the mark; the stars and
    // the leaf burst are not waited for.
    if (_isTouch) return true;
    _isTouch = true;
    treeShake();
    starShake();
    leafFlow();
    return true;
}

void S_tree_pink::treeShake() {
    zk::soundEffect().play("sfx26109046");
    zk::A::at(this, {{"skewTo", kStep, -1, 0}, {"skewTo", kStep, 1, 0}, {"skewTo", kStep, -0.5, 0}, {"skewTo", kStep, 0, 0}});
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The crown skews on top of the whole tree's smaller skew, being its child. Both end at 0, so
    // repeated shakes leave no tilt, and the 0.5 delay holds back the next tap a little longer.
    zk::A::at(_crown, {{"cycle", {"skewTo", kStep, 3, 0}, {"skewTo", kStep, -3, 0}, 3}, {"skewTo", kStep, 0, 0}, {"delay", 0.5},
                       {"fn", [weak] {
                            if (auto t = std::dynamic_pointer_cast<S_tree_pink>(weak.lock())) t->_isTouch = false;
                        }}});
}

void S_tree_pink::starShake() {
    // After the even swings the angles die down through 3, -2, 1 and -0.5 to 0, where the star
    // hangs straight again.
    for (const auto& star : _star)
        zk::A::at(star, {{"cycle", {"rotateTo", kStep, -5}, {"rotateTo", kStep, 5}, 3},
                         {"rotateTo", kStep, 3},
                         {"rotateTo", kStep, -2},
                         {"rotateTo", kStep, 1},
                         {"rotateTo", kStep, -0.5},
                         {"rotateTo", kStep, 0}});
}

void S_tree_pink::leafFlow() {
    const int n = static_cast<int>(zk::RD::number(10, 20));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::vector<engine::ActionPtr> steps;
    for (int i = 0; i < n; ++i) {
        // kBurstOrder has numbers counted from 1, hence the - 1, and its seven entries are reused
        // in turn: leaf i = 9 takes entry 2.
        const engine::Vec2 at = kLeafPoints[kBurstOrder[i % 7] - 1];
        // A delay stands before every leaf, so leaf i leaves (i + 1) steps after the tap and the
        // burst is spread out. The sequence runs on the tree itself, and the point is captured by
        // value because the loop has ended by then.
        steps.push_back(engine::DelayTime::create(kStep));
        steps.push_back(engine::CallFunc::create([weak, at] {
            if (auto t = std::dynamic_pointer_cast<S_tree_pink>(weak.lock())) t->flowAction(at);
        }));
    }
    runAction(engine::Sequence::create(std::move(steps)));
}

void S_tree_pink::littleFlow() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Repeat::forever(engine::Sequence::create({engine::DelayTime::create(1), engine::CallFunc::create([weak] {
        auto t = std::dynamic_pointer_cast<S_tree_pink>(weak.lock());
        if (!t) return;
        // Each second brings one to three leaves. The points are copied and shuffled anew for each
        // leaf, so two leaves of one round may start from the same point; kLeafPoints keeps its
        // order and needs at least three entries.
        const int k = static_cast<int>(zk::RD::number(1, 3));
        for (int i = 0; i < k; ++i) {
            std::vector<engine::Vec2> points(std::begin(kLeafPoints), std::end(kLeafPoints));
            zk::T::shuffle(points);
            t->flowAction(points[static_cast<std::size_t>(i)]);
        }
    })})));
}

void S_tree_pink::flowAction(const engine::Vec2& leafPoint) {
    common::WorldRoot* bg = common::ZimoTool::instance().rootNode();
    if (!bg) return;
    auto leaf = engine::Sprite::create("select/4/static/green/pink/leaf.png");
    // The point is converted from the tree through world space to the root, so the leaf starts on
    // the tree at its present scale and skew, then falls independently of it. Without a root no
    // leaf is made.
    leaf->setPosition(bg->convertToNodeSpace(convertToWorldSpace(leafPoint)));
    leaf->setOpacity(50);
    bg->addChild(leaf, 1000);
    // The draw is in tenths, so 17 gives a fall of 1.7 seconds. The sideways range ends at 0 and
    // the vertical one at -100, so leaves drift left or straight down.
    const double t = static_cast<double>(zk::RD::number(10, 30)) / 10.0;
    const engine::Vec2 by{static_cast<double>(zk::RD::number(-700, 0)), static_cast<double>(zk::RD::number(-400, -100))};
    const double turn = static_cast<double>(zk::RD::number(-180, 180));
    // Moving, turning and fading share the duration t and finish together, and the removal after
    // them keeps spent leaves from gathering on the root.
    zk::A::at(leaf, {{"fadeTo", 0.12, 255}, {"union", {"moveBy", t, by}, {"rotateBy", t, turn}, {"fadeTo", t, 0}}, {"remove"}});
}

}  // namespace korvel_mall
