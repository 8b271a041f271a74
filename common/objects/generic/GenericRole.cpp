#include "common/objects/generic/GenericRole.h"

#include "common/objects/generic/DefaultPicture.h"

namespace common {

void GenericRole::loadDisplay() {
    if (_imgName.empty()) _imgName = "common/role/" + (_name.empty() ? std::string("role") : _name) + ".png";
    RoleNode::loadDisplay();
    // The head: at the top middle of the picture.
    auto head = engine::Node::create();
    head->setPosition({getContentSize().width / 2, getContentSize().height * 0.85});
    addChild(head, 1);
    _parts[1] = head;
}

}  // namespace common
