/*
 * Gives a piece its default picture only when its record sets neither picture nor content size.
 */
#include "common/objects/generic/GenericStatic.h"

#include "common/objects/generic/DefaultPicture.h"

namespace common {

void GenericStatic::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    StaticNode::loadDisplay();
}

}  // namespace common
