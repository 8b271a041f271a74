/*
 * Starts a delay followed by the call as one action on the node, and keeps only weak references to
 * both, so the handle turns inert by itself once the action is freed.
 */
#include "zk/core/PlanHandle.h"

#include <utility>

#include "engine/Director.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace zk {

PlanHandle PlanHandle::start(engine::Node& node, std::function<void()> fn, double seconds) {
    auto action = engine::Sequence::create(
        {engine::DelayTime::create(seconds < 0 ? 0 : seconds), engine::CallFunc::create(std::move(fn))});
    node.runAction(action);
    return PlanHandle(action, node.weak_from_this());
}

void PlanHandle::cancel() {
    engine::ActionPtr action = _action.lock();
    // Emptied before the checks below, so a repeated cancel finds no action even if the director
    // was gone the first time.
    _action.reset();
    if (!action || !engine::Director::exists()) return;
    engine::Director::instance().actionManager().removeAction(action);
}

bool PlanHandle::isPending() const {
    engine::ActionPtr action = _action.lock();
    if (!action || _node.expired() || !engine::Director::exists()) return false;
    return engine::Director::instance().actionManager().isActionRunning(action);
}

}  // namespace zk
