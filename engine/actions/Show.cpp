/*
 * Makes the target visible, if there is one; Hide undoes it.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"

namespace engine {

ActionPtr Show::reverse() const { return Hide::create(); }

void Show::execute() {
    if (_target) _target->setVisible(true);
}

}  // namespace engine
