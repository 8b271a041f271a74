#include "common/objects/generic/GenericItem.h"

#include "common/objects/generic/DefaultPicture.h"

namespace common {

void GenericItem::loadDisplay() {
    if (_imgName.empty()) _imgName = defaultPicture(*this, "dynamic");
    DynamicNode::loadDisplay();
}

}  // namespace common
