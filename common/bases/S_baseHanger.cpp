/*
 * Holds one garment at a time, tracked by a weak pointer that getClothesNode checks and, if
 * needed, finds again among the children.
 */
#include "common/bases/S_baseHanger.h"

#include "common/objects/DynamicNode.h"

namespace common {

bool S_baseHanger::canHang(const DynamicNode& node) const { return node.isItem() && node._categoryName == kGarmentKind; }

bool S_baseHanger::staticJudgeNode(DynamicNode& node, bool) {
    if (!canHang(node)) return false;
    DynamicNode* current = getClothesNode();
    // The garment already hanging here may be dropped on its own hanger again; only a different
    // one is refused.
    if (current && current != &node) return false;
    placeNodeToHanger(node);
    return true;
}

void S_baseHanger::nodeTouchBegan(DynamicNode& node) {
    if (_clothesNode.lock().get() == &node) _clothesNode.reset();
}

void S_baseHanger::setClothPos(DynamicNode& node) const { node.setPosition(_point); }

void S_baseHanger::setClothesNode(DynamicNode& node) {
    _clothesNode = std::static_pointer_cast<DynamicNode>(node.shared_from_this());
}

DynamicNode* S_baseHanger::getClothesNode() {
    // The pointer counts only while the garment is still this hanger's child, as it may have been
    // moved elsewhere since.
    if (auto c = _clothesNode.lock(); c && c->getParent() == this) return c.get();
    _clothesNode.reset();
    for (const auto& child : getChildren())
        if (auto* item = dynamic_cast<DynamicNode*>(child.get()); item && canHang(*item)) {
            setClothesNode(*item);
            return item;
        }
    return nullptr;
}

}  // namespace common
