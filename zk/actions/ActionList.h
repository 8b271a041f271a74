#pragma once

#include <memory>

#include "engine/Node.h"
#include "zk/actions/Step.h"

namespace zk {

// What A's combinators give: a step list not yet made into actions. It can be started
// on a node with at(), or stand as a step inside another list. Each start builds fresh
// actions, so one list may run on several nodes.
class ActionList {
public:
    explicit ActionList(Step step) : _step(std::move(step)) {}

    const Step& step() const { return _step; }
    operator Step() const { return _step; }

    // Fresh actions for the list; never null (wrong steps are reported and left out).
    // node is only named in the error reports.
    engine::ActionPtr build(const engine::Node* node = nullptr) const;
    // Starts the list on the node and returns the running action, the handle to stop
    // it by. Without a node the error is reported and the action is returned unstarted.
    engine::ActionPtr at(engine::Node* node) const;
    template <class T>
        requires std::is_base_of_v<engine::Node, T>
    engine::ActionPtr at(const std::shared_ptr<T>& node) const {
        return at(static_cast<engine::Node*>(node.get()));
    }

private:
    Step _step;
};

}  // namespace zk
