/*
 * Keeps an insect flying in an endless chain of short legs, each one starting the next from its
 * closing callback. The legs carry kMoveTag, so a carry can stop the flight without touching other
 * actions. After a carry the flight resumes from the new place, while leaveAction ends it for good
 * and removes the node.
 */
#include "locations/korvel_mermaidpark/app/park/node/FlyInsect.h"

#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "zk/random/N.h"

namespace korvel_mermaidpark {

void FlyInsect::onRender() {
    common::GenericItem::onRender();
    if (Main* m = Main::current())
        m->_flyInsects.push_back(std::static_pointer_cast<common::DynamicNode>(shared_from_this()));
}

void FlyInsect::initData() { flyAbout(); }

void FlyInsect::flyAbout() {
    // A restart planned by carryEnded can still come due after the insect has begun to leave.
    if (_isLeaving) return;
    // Legs are measured from this fixed point and not from the last target, so the flight doesn't
    // drift: from home (500, 300) targets stay within x 300 to 700 and y 220 to 380.
    _home = getPosition();
    nextLeg();
}

void FlyInsect::nextLeg() {
    stopActionByTag(kMoveTag);
    const engine::Vec2 to = _home + engine::Vec2{zk::N::random(-kRangeX, kRangeX), zk::N::random(-kRangeY, kRangeY)};
    // Flipped when heading left; a target straight above or below keeps the facing.
    if (to.x != getPositionX()) setFlippedX(to.x < getPositionX());
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto leg = engine::Sequence::create({
        engine::MoveTo::create(zk::N::random(kLegMin, kLegMax), to),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<FlyInsect>(weak.lock())) self->nextLeg();
        }),
    });
    leg->setTag(kMoveTag);
    runAction(leg);
}

void FlyInsect::carryMoved() { stopActionByTag(kMoveTag); }

// Let go on the floor it takes off again once it has landed; put into a piece, it stays.
void FlyInsect::carryEnded() {
    stopActionByTag(kMoveTag);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan([weak] {
        auto self = std::dynamic_pointer_cast<FlyInsect>(weak.lock());
        // The parent is checked when the rest is over, not at release, so an insect put into a
        // piece meanwhile stays there.
        if (self && self->getParent() == common::ZimoTool::instance().rootNode()) self->flyAbout();
    }, kRestTime);
}

void FlyInsect::leaveAction() {
    if (_isLeaving) return;
    _isLeaving = true;
    _ignoreTouch = true;
    _ignoreDetect = true;
    // Must come before the departure is run, or it would stop that too.
    stopAllActions();
    common::ZimoTool::instance().removeData(*this);
    // Picks the left or right side at random; the rise is the same for both.
    const engine::Vec2 by{zk::N::random(0, 1) == 0 ? -kLeaveBy.x : kLeaveBy.x, kLeaveBy.y};
    setFlippedX(by.x < 0);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveBy::create(kLeaveTime, by), engine::FadeTo::create(kLeaveTime, 0)}),
        engine::CallFunc::create([weak] {
            if (auto self = weak.lock()) self->removeFromParent(true);
        }),
    }));
}

}  // namespace korvel_mermaidpark
