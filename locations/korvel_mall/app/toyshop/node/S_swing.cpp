/*
 * Swings one seated character on a board hung over the ball pit, or gives the empty board three
 * pushes on a tap. A drop is judged first; an accepted character is seated and, after a short
 * delay, board and rider run two separate endless cycles of equal length while a repeating action
 * redraws the ropes. The flag _isWork marks the swing busy from the drop or tap until the board is
 * back at rest, and further drops and taps are turned down meanwhile. Picking the rider up ends
 * both cycles and eases the board home.
 */
#include "locations/korvel_mall/app/toyshop/node/S_swing.h"

#include <cmath>
#include <vector>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

namespace {

// Turns time units into seconds: u(17) is 17 * 0.06 = 1.02.
constexpr double u(int units) { return units * S_swing::kTime; }

engine::ActionPtr sineOut(engine::ActionIntervalPtr a) {
    return engine::Ease::create(std::move(a), engine::Easing(engine::Easing::Curve::SineOut));
}

}  // namespace

void S_swing::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_swing";
    _contentSizeParam = engine::Size{kWidth, kHeight};
    _canPlaceRole = true;
}

void S_swing::onRender() {
    common::StaticNode::onRender();
    loadLine();
}

void S_swing::loadOther() {
    if (Main* main = Main::current()) main->_swing = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    // The frame is added to the parent, not to the swing, so it takes no part in the swing's own
    // child order. Its scale is the inverse of the parent's _size, 0.5 giving 2; a size of 0
    // counts as 1 to avoid dividing by zero.
    if (auto* parent = dynamic_cast<common::SceneObject*>(getParent())) {
        auto frame = engine::Sprite::create("toyshop/static/swing/frame.png");
        frame->setAnchorPoint({0.5, 0});
        frame->setPosition({782, 181.2});
        frame->setScale(1 / (parent->_size == 0 ? 1 : parent->_size));
        parent->addChild(frame, 319);
    }
    _board = engine::Sprite::create("toyshop/static/swing/board.png");
    _board->setPosition({112, 33.8});
    addChild(_board, 4);
    // Taken after the board has its place, since this position is the home that every cycle, push
    // and stop returns to.
    _boardSwing = {_board, nullptr, _board->getPosition()};
    for (double x : {44.0, 184.4}) {
        auto top = engine::Sprite::create("toyshop/static/swing/top.png");
        top->setAnchorPoint({0.5, 0});
        top->setPosition({x, 303.7});
        addChild(top, 5);
    }
    const engine::Vec2 joins[2] = {{12.9, 65.7}, {146.7, 65.7}};
    for (int i = 0; i < 2; ++i) {
        _join[i] = engine::Sprite::create("toyshop/static/swing/join.png");
        _join[i]->setAnchorPoint({0.5, 0.95});
        _join[i]->setPosition(joins[i]);
        // As children of the board the joins move and shrink with it, which is what lets loadLine
        // find the lower rope ends.
        _board->addChild(_join[i], 5);
    }
}

void S_swing::loadLine() {
    if (!_drawNode) {
        _drawNode = engine::DrawNode::create();
        addChild(_drawNode, 1);
    }
    _drawNode->clear();
    for (int i = 0; i < 2; ++i) {
        // onRender also draws the ropes, so a join that is not there yet is skipped.
        if (!_join[i]) continue;
        // The join's position is in the board's space; going through world space brings in the
        // board's current shift and scale.
        const engine::Vec2 p = convertToNodeSpace(_board->convertToWorldSpace(_join[i]->getPosition()));
        // The first drawing puts the top straight above the join, so the rope starts upright;
        // later drawings keep that top and only the lower end moves.
        if (!_drawEndP[i]) _drawEndP[i] = engine::Vec2{p.x, kRopeTop};
        _drawNode->drawSegment(*_drawEndP[i], p, kRopeRadius, kRopeColor);
    }
}

void S_swing::updateLine() {
    // The handle doubles as the running flag: stopLine must clear it, or the ropes would not be
    // redrawn on the next swing.
    if (_updateAct) return;
    _updateAct = runAction(engine::Repeat::forever(engine::Sequence::create(
        {engine::DelayTime::create(1.0 / 60), engine::CallFunc::create([this] { loadLine(); })})));
}

void S_swing::stopLine() {
    if (_updateAct) stopAction(_updateAct);
    _updateAct = nullptr;
}

// An unlisted kind gives 0, which leaves the hands unraised.
double S_swing::handAngle(const std::string& kind) {
    if (kind == "kz") return 35;
    if (kind == "child") return 40;
    if (kind == "adult") return 10;
    return 0;
}

S_oceanUnder* S_swing::pit() const { return dynamic_cast<S_oceanUnder*>(getParent()); }

// Returns true for a refused node too, because placeFloor has already dealt with it.
bool S_swing::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const engine::Vec2 p = box.bottom;
    const double h = node.getCascadeBoundingBox().size.height;
    // The gap between the two bottom edges as a share of the node's height. A low drop (p.y at or
    // under -50) still counts while this is below a quarter: with a height of 200, a gap of 40
    // gives 0.2 and passes, a gap of 60 gives 0.3 and is refused. A height of 0 gives 1, a refusal
    // for such low drops.
    const double rate = h > 0 ? std::fabs(node.getBottomY() - getBottomY()) / h : 1;
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (_isWork || !role || p.y >= 120 || (p.y <= -50 && rate >= 0.25) || p.x <= 0 || p.x >= kWidth) {
        placeFloor(node);
        return true;
    }
    // Set at once, not when the swinging starts, so that a second drop or a tap during the raise
    // delay is turned down.
    _isWork = true;
    const double a = role->sitAction();
    // The value from sitAction lowers the seat: 12 would put the rider at y 18 instead of 30.
    const engine::Vec2 seat{kSeat.x, kSeat.y - a};
    _riderSwing = {node.shared_from_this(), nullptr, seat};
    partNodeFall(*role);
    common::PlaceParams params;
    params.pos = seat;
    node.placeNode(this, params);
    zk::soundEffect().play(kMountSound);
    // The delayed step holds the rider weakly and checks its parent, since it may be picked up or
    // destroyed before the 0.21 seconds are over; then nothing starts.
    std::weak_ptr<engine::Node> weak = node.shared_from_this();
    runAction(engine::Sequence::create({engine::DelayTime::create(kRaiseDelay), engine::CallFunc::create([this, weak] {
        auto rider = std::dynamic_pointer_cast<common::RoleNode>(weak.lock());
        if (!rider || rider->getParent() != this) return;
        const double angle = handAngle(rider->_categoryName);
        for (int i : {common::RoleNode::kLeftHandPart, common::RoleNode::kRightHandPart})
            if (common::RolePart* hand = rider->partNode(i)) hand->setRotation(-hand->_dir * angle);
        workAction(*rider);
    })}));
    return true;
}

void S_swing::partNodeFall(common::RoleNode& role) {
    role.setIgnoreDetect(true);
    std::vector<common::RolePart*> parts;
    // The parts are collected first, so that updatePlaceNode is not called while _parts is being
    // walked.
    for (const auto& [i, weak] : role._parts)
        if (common::RolePart* part = role.partNode(i)) parts.push_back(part);
    for (common::RolePart* part : parts) {
        const engine::Rect b = part->getCascadeBoundingBox();
        // Places anew the hands and whatever part has its top edge above 250.
        if (b.origin.y + b.size.height > 250 || part->_categoryName == "hand") part->updatePlaceNode();
    }
}

// Reached after a drop and when the scene is entered with a rider in place, hence _isWork is set
// here as well. A rider already noted in _riderSwing keeps the home stored there; another one
// takes its current position as home.
void S_swing::workAction(common::DynamicNode& rider) {
    _isWork = true;
    if (_riderSwing.node.lock().get() != &rider) _riderSwing = {rider.shared_from_this(), nullptr, rider.getPosition()};
    nodeAction(_boardSwing, 1);
    updateLine();
    nodeAction(_riderSwing, 2);
}

// Starts the endless cycle for the board (tag 1) or the rider (tag 2), unless one runs already.
// The steps last 17 + 4 + 16 + 4 = 41 units, 2.46 seconds. Both cycles must keep equal durations
// and moves, because the rider is a child of the swing, not of the board, and would otherwise
// slide off it.
void S_swing::nodeAction(Swinger& swinger, int tag) {
    auto node = swinger.node.lock();
    if (!node || swinger._workAction) return;
    auto* object = dynamic_cast<common::SceneObject*>(node.get());
    // The rider's scales are multiples of its own size: with _size 0.8 it shrinks to 0.6, returns
    // to 0.8 and grows to 0.96. The board rests at 1.
    const double s = tag == 1 || !object ? 1 : object->_size;
    const engine::Vec2 scale1 = tag == 1 ? engine::Vec2{0.75, 0.95} : engine::Vec2{0.75 * s, 0.75 * s};
    const engine::Vec2 scale2 = tag == 1 ? engine::Vec2{1.25, 0.9} : engine::Vec2{1.2 * s, 1.2 * s};
    const engine::Vec2 home = swinger._initPos;
    std::vector<engine::ActionPtr> steps;
    steps.push_back(engine::Spawn::create(
        {engine::MoveBy::create(u(17), {1, 70.2}), engine::ScaleTo::create(u(17), scale1.x, scale1.y)}));
    // Only the board's cycle creaks, so there is one creak per cycle and not two.
    if (tag == 1) steps.push_back(engine::CallFunc::create([this] { creak(); }));
    // Going back by MoveTo to the fixed home, not by a reverse MoveBy, keeps small errors from
    // adding up over endless repeats.
    steps.push_back(engine::Spawn::create({engine::MoveTo::create(u(4), home), engine::ScaleTo::create(u(4), s)}));
    steps.push_back(engine::Spawn::create({sineOut(engine::MoveBy::create(u(16), {-1, 60})),
                                           sineOut(engine::ScaleTo::create(u(16), scale2.x, scale2.y))}));
    steps.push_back(engine::Spawn::create({engine::MoveTo::create(u(4), home), engine::ScaleTo::create(u(4), s)}));
    swinger._workAction = node->runAction(engine::Repeat::forever(engine::Sequence::create(std::move(steps))));
}

void S_swing::creak() {
    zk::SoundService& sound = zk::sound();
    if (_workSnd) sound.stopSoundArea(_workSnd);
    _workSnd = zk::soundEffect().play(kCreakSound);
    // The sound is placed by the swing's x in the world root's space; without a root its own x has
    // to do.
    double x = getPositionX();
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode())
        x = root->convertToNodeSpace(convertToWorldSpace({getContentSize().width * getAnchorPoint().x, 0})).x;
    common::Tool::setEffect(static_cast<int>(_workSnd), {x, 0});
}

// Does not set _isWork itself; onTouchBegan2 does so before calling, and the third pass clears it.
void S_swing::touchAction() {
    updateLine();
    zk::soundEffect().play(kPushSound);
    // Shared by all repeats of the pass, so it counts across them.
    auto counter = std::make_shared<int>(0);
    const engine::Vec2 home = _boardSwing._initPos;
    auto pass = engine::Sequence::create(
        {engine::Spawn::create({engine::Ease::create(engine::MoveBy::create(u(7), {1, 15}),
                                                     engine::Easing(engine::Easing::Curve::SineIn)),
                                engine::ScaleTo::create(u(7), 0.85, 0.95)}),
         engine::Spawn::create({engine::MoveTo::create(u(3), home), engine::ScaleTo::create(u(3), 1)}),
         engine::CallFunc::create([this, counter] {
             // The count comes in the middle of a pass, when the board is home at scale 1. On the
             // third count everything stops there, so the swing back runs only twice: 2 * 23 + 10
             // = 56 units, 3.36 seconds in all.
             if (++*counter < 3) return;
             stopLine();
             _isWork = false;
             _board->stopAllActions();
         }),
         engine::Spawn::create(
             {sineOut(engine::MoveBy::create(u(10), {-1, 8})), sineOut(engine::ScaleTo::create(u(10), 1.05, 0.95))}),
         engine::Spawn::create({engine::MoveTo::create(u(3), home), engine::ScaleTo::create(u(3), 1)})});
    _board->runAction(engine::Repeat::create(pass, 3));
}

void S_swing::stopWork(common::DynamicNode&) {
    if (!_isWork) return;
    if (_workSnd) {
        zk::sound().stopSoundArea(_workSnd);
        zk::sound().stopSound(_workSnd);
        _workSnd = 0;
    }
    for (Swinger* s : {&_boardSwing, &_riderSwing}) {
        // Stops just the swing cycle, not the node's other actions. The handle is cleared in any
        // case, since nodeAction starts nothing while it is set.
        if (auto n = s->node.lock(); n && s->_workAction) n->stopAction(s->_workAction);
        s->_workAction = nullptr;
    }
    _riderSwing.node.reset();
    // _isWork stays true for the 0.3 seconds of coming to rest, and the ropes are redrawn until
    // then.
    _board->runAction(engine::Sequence::create(
        {engine::Spawn::create({sineOut(engine::MoveTo::create(kStopTime, _boardSwing._initPos)),
                                sineOut(engine::ScaleTo::create(kStopTime, 1))}),
         engine::CallFunc::create([this] {
             stopLine();
             _isWork = false;
         })}));
}

void S_swing::roleTouchBegan(common::DynamicNode& node) {
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        role->recovery();
        role->setIgnoreDetect();
    }
    stopWork(node);
}

bool S_swing::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isWork) return false;
    // Must be set before the pushes start, so that another tap cannot begin a second set on top.
    _isWork = true;
    touchAction();
    return false;
}

void S_swing::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    std::vector<std::shared_ptr<common::DynamicNode>> riders;
    for (const auto& c : getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c); d && (d->isItem() || d->isRole())) riders.push_back(d);
    for (const auto& d : riders) {
        // Filled in before workAction, which then keeps _position as the home instead of reading
        // the node's current position.
        _riderSwing = {d, nullptr, d->_position};
        workAction(*d);
    }
}

void S_swing::placeFloor(common::DynamicNode& node, double, bool behind) {
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    // The scale comes before the bottom edge is read, as it can shift that edge.
    node.setScale(node._size / node.holderSize());
    const double line = getBottomY() - 70 * scale;
    if (!behind && node.getBottomY() > line && node.getParent()) {
        // Up to 5 units of scatter below the line: with the swing's bottom at 500 and a scale of 1
        // the line is 430, and a draw of 3 gives 427.
        const double worldY = line - static_cast<double>(engine::Random::instance().integer(0, 5));
        const engine::Vec2 at = node.getParent()->convertToNodeSpace({0, worldY});
        const engine::Vec2 zero = node.getParent()->convertToNodeSpace({0, node.getBottomY()});
        // Both heights are converted to the parent's space and only their difference is added, so
        // the node's anchor does not matter. In a parent scaled to 0.5, a drop of 40 in the world
        // is 80 here.
        node.setPositionY(node.getPositionY() + (at.y - zero.y));
    }
    if (S_oceanUnder* ocean = pit()) {
        ocean->staticJudgeNode(node);
        return;
    }
    common::StaticNode::placeFloor(node);
}

}  // namespace korvel_mall::toyshop
