#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Node.h"

namespace zk {

// A call planned on a node: fn once after some seconds of game time.
//
// The plan is an action of its node (a delay followed by the call), so it belongs to
// the node like every other action: it pauses with the node, it is dropped when the
// node is cleaned up or destroyed, and the node's stopAllActions cancels it. The call
// never runs on a node that is gone.
//
// The handle may be kept to cancel the plan early; it does not keep the plan or the
// node alive, and every call on it is safe after the plan ran or was dropped.
class PlanHandle {
public:
    PlanHandle() = default;

    // Plans fn on node, seconds from now (a negative time counts as 0). Like every
    // action, the plan takes its first step in the next frame, so even a plan of 0 s
    // runs one frame later, never inside the caller.
    static PlanHandle start(engine::Node& node, std::function<void()> fn, double seconds);

    // Stops the plan before it runs; nothing happens when it already ran or was dropped.
    void cancel();
    // True while the call is still to come.
    bool isPending() const;

private:
    PlanHandle(const engine::ActionPtr& action, engine::WeakNodePtr node) : _action(action), _node(std::move(node)) {}

    std::weak_ptr<engine::Action> _action;
    engine::WeakNodePtr _node;
};

}  // namespace zk
