/*
 * Makes a character's body part and drops the items it holds; RoleNode::roleNodeFall calls
 * updatePlaceNode on each part.
 */
#include "common/objects/RolePart.h"

#include <vector>

#include "common/objects/DynamicNode.h"

namespace common {

std::shared_ptr<RolePart> RolePart::create(const std::string& kind, int dir) {
    auto part = std::make_shared<RolePart>();
    part->_categoryName = kind;
    part->_dir = dir;
    return part;
}

void RolePart::updatePlaceNode() {
    // The shared pointers keep each item alive while it changes parent.
    std::vector<std::shared_ptr<DynamicNode>> held;
    for (const auto& c : getChildren())
        if (auto item = std::dynamic_pointer_cast<DynamicNode>(c); item && item->isItem()) held.push_back(item);
    for (const auto& item : held) item->placeFloor();
}

}  // namespace common
