#include "common/objects/generic/GenericRole.h"

#include "common/objects/generic/DefaultPicture.h"

namespace common {

void GenericRole::loadDisplay() {
    if (_imgName.empty()) _imgName = "common/role/" + (_name.empty() ? std::string("role") : _name) + ".png";
    RoleNode::loadDisplay();
    loadPartNodes();
}

}  // namespace common
