#include "common/bars/ContentBar.h"

#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace common {

std::shared_ptr<ContentBar> ContentBar::create(const nlohmann::json& params) {
    auto bar = std::make_shared<ContentBar>();
    bar->_size = Params::number(params, "size", 1);
    bar->setAnchorPoint(Params::point(params, "anchor").value_or(engine::Vec2{1, 1}));
    bar->_enterPos = Params::point(params, "enterPos").value_or(engine::Vec2{0, 0});
    bar->_parkPos = bar->_enterPos;
    return bar;
}

void ContentBar::park(engine::Vec2 pos) {
    _parkPos = pos;
    stopActionByTag(kMoveTag);
    setPosition(pos);
    _entered = false;
}

void ContentBar::moveTo(engine::Vec2 pos, bool animated, std::function<void()> callback) {
    stopActionByTag(kMoveTag);
    if (!animated) {
        setPosition(pos);
        if (callback) callback();
        return;
    }
    engine::ActionPtr move = engine::MoveTo::create(kMoveTime, pos);
    if (callback) move = engine::Sequence::create({move, engine::CallFunc::create(std::move(callback))});
    move->setTag(kMoveTag);
    runAction(move);
}

void ContentBar::quit(bool animated, std::function<void()> callback, bool) {
    _entered = false;
    moveTo(_parkPos, animated, std::move(callback));
}

void ContentBar::enter(bool animated, std::function<void()> callback) {
    _entered = true;
    moveTo(_enterPos, animated, std::move(callback));
}

void ContentBar::delayEnter(double seconds, std::function<void()> before, std::function<void()> callback,
                            bool animated) {
    _pendingEnter.cancel();
    _pendingEnter = zk::PlanHandle::start(*this, [this, before = std::move(before), callback = std::move(callback), animated] {
        if (before) before();
        enter(animated, callback);
    }, seconds);
}

void ContentBar::stopDelayEnter() { _pendingEnter.cancel(); }

}  // namespace common
