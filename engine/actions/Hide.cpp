/*
 * Makes the target invisible, if there is one; Show undoes it.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"

namespace engine {

ActionPtr Hide::reverse() const { return Show::create(); }

void Hide::execute() {
    if (_target) _target->setVisible(false);
}

}  // namespace engine
