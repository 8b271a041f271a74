/*
 * Calls drawPaper when a touched node is a hanging tissue and notePull accepts it.
 */
#include "common/bases/S_baseCarton.h"

#include "common/objects/DynamicNode.h"

namespace common {

void S_baseCarton::nodeTouchBegan(DynamicNode& node) {
    if (TissuePull::isHangingTissue(node) && _pull.notePull(node)) drawPaper(node);
}

}  // namespace common
