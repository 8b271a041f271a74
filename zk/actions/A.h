#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "zk/actions/ActionList.h"
#include "zk/actions/Step.h"

namespace zk {

// Action lists: steps written as values (see Step, and StepParser for the verbs),
// combined and started on a node.
//
//     A::line({ {"moveBy", 0.3, engine::Vec2{0, 40}}, {"remove"} }).at(node);
//     engine::ActionPtr swing = A::cycle({ {"rotateTo", 1, 10}, {"rotateTo", 1, -10} }).at(node);
//
// The host's A.union is A::together here ("union" is a C++ keyword); inside a list the
// verb stays "union". The combinators also stand as steps of other lists.
class A {
public:
    A() = delete;

    static constexpr int kForever = -1;

    // The steps in turn.
    static ActionList line(Step::List steps);
    // The steps together; ends with the longest.
    static ActionList together(Step::List steps);
    // The steps in turn, `times` times, or for ever (kForever or any negative count).
    static ActionList cycle(Step::List steps, int times = kForever);
    // A single step.
    static ActionList one(Step step);
    // The step played backwards (frame runs backwards, moves by the opposite offset).
    static ActionList reverse(Step step);

    // Starts the steps in turn on the node and returns the running action.
    static engine::ActionPtr at(engine::Node* node, Step::List steps);

    // Pauses (resumes) the running actions and schedules of every node of the list,
    // keeping their timing; missing nodes are passed over.
    static void pauseTargets(const std::vector<engine::NodePtr>& nodes);
    static void resumeTargets(const std::vector<engine::NodePtr>& nodes);
    template <class T>
        requires std::is_base_of_v<engine::Node, T>
    static engine::ActionPtr at(const std::shared_ptr<T>& node, Step::List steps) {
        return at(static_cast<engine::Node*>(node.get()), std::move(steps));
    }
};

}  // namespace zk
