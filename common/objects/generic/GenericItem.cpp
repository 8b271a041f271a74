#include "common/objects/generic/GenericItem.h"

#include "common/objects/generic/DefaultPicture.h"
#include "engine/actions/OvalMove.h"
#include "engine/actions/Repeat.h"

namespace common {

void GenericItem::loadDisplay() {
    if (_imgName.empty()) _imgName = defaultPicture(*this, "dynamic");
    DynamicNode::loadDisplay();
}

void GenericItem::moveAction() {
    if (_categoryName != "d_butterfly") return;
    stopActionByTag(kMoveTag);
    // One lap of 3 s around a point just above where it was let go, for ever.
    const engine::Vec2 centre = getPosition() + engine::Vec2{0, 20};
    engine::ActionPtr flutter = engine::Repeat::forever(engine::OvalMove::create(3, centre, 30, 20, true, 270));
    flutter->setTag(kMoveTag);
    runAction(flutter);
}

}  // namespace common
