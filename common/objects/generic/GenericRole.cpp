#include "common/objects/generic/GenericRole.h"

#include "common/objects/generic/DefaultPicture.h"

namespace common {

void GenericRole::loadDisplay() {
    if (_imgName.empty()) _imgName = "common/role/" + (_name.empty() ? std::string("role") : _name) + ".png";
    RoleNode::loadDisplay();
    // The head at the top middle of the picture, the body, the hands at its sides.
    loadPartNodes();
}

}  // namespace common
