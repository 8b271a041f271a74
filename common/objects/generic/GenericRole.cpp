#include "common/objects/generic/GenericRole.h"

#include "common/objects/generic/DefaultPicture.h"

namespace common {

void GenericRole::loadDisplay() {
    if (_imgName.empty()) _imgName = "common/role/" + (_name.empty() ? std::string("role") : _name) + ".png";
    RoleNode::loadDisplay();
    // The head at the top middle of the picture, the hands at its sides.
    const engine::Size size = getContentSize();
    auto head = RolePart::create("head");
    head->setPosition({size.width / 2, size.height * 0.85});
    addChild(head, 1);
    _parts[kHeadPart] = head;
    for (int part : {kLeftHandPart, kRightHandPart}) {
        const bool left = part == kLeftHandPart;
        auto hand = RolePart::create("hand", left ? -1 : 1);
        hand->setPosition({size.width * (left ? 0.15 : 0.85), size.height * 0.5});
        addChild(hand, 1);
        _parts[part] = hand;
    }
}

}  // namespace common
