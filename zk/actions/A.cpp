#include "zk/actions/A.h"

namespace zk {
namespace {

// A verb step made from its parts; parentheses, not braces, so a Step argument is
// taken as itself and not wrapped in a list.
Step verbStep(const char* verb, Step argument) {
    Step::List items;
    items.emplace_back(verb);
    items.push_back(std::move(argument));
    return Step(std::move(items));
}

}  // namespace

ActionList A::line(Step::List steps) { return ActionList(verbStep("line", Step(std::move(steps)))); }

ActionList A::together(Step::List steps) { return ActionList(verbStep("union", Step(std::move(steps)))); }

ActionList A::cycle(Step::List steps, int times) {
    Step step = verbStep("cycle", Step(std::move(steps)));
    if (times >= 0) {
        Step::List items = step.list();
        items.emplace_back(times);
        step = Step(std::move(items));
    }
    return ActionList(std::move(step));
}

ActionList A::one(Step step) { return ActionList(std::move(step)); }

ActionList A::reverse(Step step) { return ActionList(verbStep("reverse", std::move(step))); }

engine::ActionPtr A::at(engine::Node* node, Step::List steps) { return line(std::move(steps)).at(node); }

void A::pauseTargets(const std::vector<engine::NodePtr>& nodes) {
    for (const auto& n : nodes)
        if (n) n->pause();
}

void A::resumeTargets(const std::vector<engine::NodePtr>& nodes) {
    for (const auto& n : nodes)
        if (n) n->resume();
}

}  // namespace zk
