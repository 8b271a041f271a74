/*
 * Turns a stored step into engine actions, using a new StepParser for each build, and starts them
 * on a node.
 */
#include "zk/actions/ActionList.h"

#include "engine/actions/Sequence.h"
#include "zk/actions/StepParser.h"

namespace zk {

engine::ActionPtr ActionList::build(const engine::Node* node) const {
    StepParser parser(node);
    engine::ActionPtr action = parser.build(_step);
    // A rejected step becomes an empty sequence here, so callers need no null check.
    return action ? action : engine::Sequence::create({});
}

engine::ActionPtr ActionList::at(engine::Node* node) const {
    engine::ActionPtr action = build(node);
    if (!node) {
        StepParser().report("at: no node to run the list on");
        return action;
    }
    return node->runAction(action);
}

}  // namespace zk
