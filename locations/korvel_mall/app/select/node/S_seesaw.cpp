/*
 * Keeps a board's tilt in step with what lies on its two seats. A drop claims a seat in
 * staticJudgeNode, a pick-up gives it back, and both go through judgeBalance, which passes the
 * wanted tilt to work. The rotations run one at a time through _rotateAct, so each new one stops
 * the last. _seats holds weak references, so a destroyed thing counts as an empty seat. _state is
 * 2 while a seat is taken, which blocks the tap wobble.
 */
#include "locations/korvel_mall/app/select/node/S_seesaw.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

double area(const common::DynamicNode& thing) {
    const engine::Size s = thing.getContentSize();
    return s.width * s.height;
}

}  // namespace

void S_seesaw::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_seesaw";
    _canPlaceRole = true;
    if (_imgName.empty()) _imgName = kBoard;
}

void S_seesaw::loadOther() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    // The stand does not turn with the board.
    auto front = engine::Sprite::create("select/4/static/seesaw/1.png");
    front->setPosition(_position.x, _position.y + 20);
    root->addChild(front, -199);
    auto back = engine::Sprite::create("select/4/static/seesaw/2.png");
    back->setPosition(_position.x, _position.y + 50);
    root->addChild(back, -220);
}

void S_seesaw::initData() {
    bool any = false;
    for (const auto& child : getChildren()) {
        auto* thing = dynamic_cast<common::DynamicNode*>(child.get());
        if (!thing || thing->_categoryName.empty()) continue;
        any = true;
        const int half = halfOf(thing->getPosition());
        // The first child found on a half gets its seat; another on the same half stays on the
        // board but has no weight.
        if (!seat(half)) _seats[static_cast<std::size_t>(half)] = std::static_pointer_cast<common::DynamicNode>(thing->shared_from_this());
    }
    if (any) {
        judgeBalance();
        return;
    }
    setRotation(kRestAngle);
}

engine::Rect S_seesaw::getInteractiveBox() const {
    const engine::Rect box = getWorldBoundingBox();
    return {box.minX(), box.minY() - 100, box.size.width, 200};
}

// Seats are not cleared when a thing moves to another parent, so this has to run before a seat is
// tested, or a seat could look taken by something no longer there.
void S_seesaw::freeMovedSeats() {
    for (auto& s : _seats)
        if (auto thing = s.lock(); !thing || thing->getParent() != this) s.reset();
}

bool S_seesaw::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node);
    std::optional<engine::Vec2> at;
    if (node.isRole() && node._status == 1) {
        freeMovedSeats();
        const int half = halfOf(p);
        if (!seat(half)) {
            _seats[static_cast<std::size_t>(half)] = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
            double a = 0;
            if (auto* role = dynamic_cast<common::RoleNode*>(&node)) a = role->sitAction();
            // The value from sitAction lowers the sitter: 12 would put it at y 38 instead of 50.
            at = engine::Vec2{kSeatX[half], kRoleSeatY - a};
        }
    } else if (node.isItem()) {
        freeMovedSeats();
        const int half = halfOf(p);
        if (!seat(half)) {
            _seats[static_cast<std::size_t>(half)] = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
            at = engine::Vec2{kSeatX[half], kItemSeatY} + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        }
    }
    if (at) {
        common::PlaceParams params;
        params.pos = *at;
        params.z = 500;
        node.placeNode(this, params);
        judgeBalance();
    } else {
        placeFloor(node);
    }
    faces();
    return true;
}

void S_seesaw::faces() {
    const int taken = takenSeats();
    for (int i = 0; i < 2; ++i) {
        // An item gives no role here and is skipped, yet it counts in taken, so a character
        // opposite an item looks happy too.
        auto* role = dynamic_cast<common::RoleNode*>(seat(i));
        if (!role) continue;
        if (taken == 2)
            role->play_happy();
        else
            role->play_amazed();
    }
    if (taken == 1) zk::soundEffect().play(kOneSound);
    if (taken == 2) zk::soundEffect().play(kTwoSound);
}

int S_seesaw::takenSeats() const { return (seat(0) ? 1 : 0) + (seat(1) ? 1 : 0); }

double S_seesaw::balanceTilt() const {
    common::DynamicNode* left = seat(0);
    common::DynamicNode* right = seat(1);
    if (left && right) {
        // Only the sign of the difference matters: 100 x 120 against 90 x 130 is 12000 to 11700,
        // and that already gives the full tilt of -8.
        if (area(*left) > area(*right)) return -kTilt;
        if (area(*right) > area(*left)) return kTilt;
        return 0;
    }
    if (left) return -kTilt;
    if (right) return kTilt;
    return 0;
}

void S_seesaw::judgeBalance(const common::DynamicNode* leaving) {
    for (auto& s : _seats)
        if (leaving && s.lock().get() == leaving) s.reset();
    _state = 2;
    if (takenSeats() == 0) {
        _state = 1;
        // A drop during the tap wobble stops it before its last step can clear _isTouch. Clearing
        // the flag once the board is empty lets it take taps again.
        _isTouch = false;
    }
    work(balanceTilt());
}

void S_seesaw::work(double tilt) {
    if (_rotateAct) stopAction(_rotateAct);
    _rotateAct.reset();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Coming level from a tilt, the board first swings to the opposite side, from -8 to 8, and
    // then rocks. The starting _lastAngle of 0.001 is not zero, so two equal things restored from
    // the layout rock as well.
    if (_lastAngle != 0 && tilt == 0) {
        _rotateAct = zk::A::at(this, {{"rotateTo", 0.2, -_lastAngle}, {"fn", [weak] {
                                           if (auto s = std::dynamic_pointer_cast<S_seesaw>(weak.lock())) s->rock();
                                       }}});
    } else {
        // The board overshoots and swings back before it settles: a tilt of -8 goes to -8.8, -7.2
        // and then -8.
        _rotateAct = zk::A::at(this, {{"rotateTo", 0.2, 1.1 * tilt}, {"rotateTo", 0.1, 0.9 * tilt}, {"rotateTo", 0.1, tilt}});
    }
    _lastAngle = tilt;
}

// One rocking cycle from its level start: to 0, then (unless both seats are empty) to 6,
// 0 and -6, and round again.
void S_seesaw::rock() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _rotateAct = zk::A::at(this, {{"rotateTo", 0.3, 0}, {"fn", [weak] {
                                       if (auto s = std::dynamic_pointer_cast<S_seesaw>(weak.lock())) s->afterLevel();
                                   }}});
}

void S_seesaw::afterLevel() {
    // The seats are checked once per cycle, so an emptied board stops level at 0, not at
    // kRestAngle.
    if (takenSeats() == 0) {
        _rotateAct.reset();
        return;
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _rotateAct = zk::A::at(this, {{"rotateTo", 0.3, kRock}, {"rotateTo", 0.3, 0}, {"rotateTo", 0.3, -kRock}, {"fn", [weak] {
                                       if (auto s = std::dynamic_pointer_cast<S_seesaw>(weak.lock())) s->rock();
                                   }}});
}

void S_seesaw::roleTouchBegan(common::DynamicNode& node) {
    zk::soundEffect().play(kPickSound);
    // This is read before judgeBalance clears the seat; a character without a seat leaves the
    // balance alone.
    const bool seated = seat(0) == &node || seat(1) == &node;
    if (auto* role = dynamic_cast<common::RoleNode*>(&node); role && role->_status != 1) {
        role->recovery();
        role->resetLegs();
    }
    leaveTilt(node);
    // A character on a seat always leaves it, standing or not (one restored from the
    // saved layout stands), so the board never stays tipped towards an empty seat.
    if (seated) judgeBalance(&node);
}

void S_seesaw::nodeTouchBegan(common::DynamicNode& node) {
    zk::soundEffect().play(kPickSound);
    leaveTilt(node);
    judgeBalance(&node);
}

// On a board at -8 a thing with rotation 0 gets 8, which cancels the tilt.
void S_seesaw::leaveTilt(common::DynamicNode& node) const {
    // The finger lifts the thing in its place on screen, board's tilt included: taken
    // level instead, it lies level where it is let go, as every later visit builds it.
    if (node.getParent() == this) node.setRotation(node.getRotation() - getRotation());
}

bool S_seesaw::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Before the first judgeBalance _state is unset, which differs from 2, so an empty board takes
    // taps from the start.
    if (_isTouch || _state == 2) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    if (_rotateAct) stopAction(_rotateAct);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::Step::List steps;
    // Two rounds of four 0.3 second swings and the last 0.5 seconds make 2.9 seconds, during which
    // further taps do nothing.
    for (int round = 0; round < 2; ++round)
        for (double angle : {2.0, 0.0, -2.0, 0.0}) steps.push_back({"rotateTo", 0.3, angle});
    steps.push_back({"rotateTo", 0.5, kRestAngle});
    steps.push_back({"fn", [weak] {
                         if (auto s = std::dynamic_pointer_cast<S_seesaw>(weak.lock())) s->_isTouch = false;
                     }});
    _rotateAct = zk::A::at(this, std::move(steps));
    return true;
}

}  // namespace korvel_mall
