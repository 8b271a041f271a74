/*
 * Asks the action manager to hold the node before detaching it, as the parent may be its last
 * owner.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/Director.h"
#include "engine/actions/ActionManager.h"

namespace engine {

void RemoveSelf::execute() {
    Node* t = _target;
    if (!t || !t->getParent()) return;
    Director::instance().actionManager().keepTargetAlive(t);
    t->removeFromParent(false);
}

}  // namespace engine
