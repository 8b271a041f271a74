/*
 * Builds an invisible zone in code and hands its taps and drops to the onTouch and onDrop hooks,
 * answering false where a hook is unset.
 */
#include "common/objects/S_normal.h"

#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"

namespace common {

std::shared_ptr<S_normal> S_normal::create(engine::Node& parent, const engine::Vec2& position,
                                           const engine::Vec2& anchor, const engine::Size& size, double z) {
    auto zone = std::make_shared<S_normal>();
    // Set before ctor, because SceneObject::ctor derives an empty category name from it.
    zone->_typeName = "S_normal";
    zone->ctor({{"position", Params::fromPoint(position)},
                {"anchor", Params::fromPoint(anchor)},
                {"contentSize", {size.width, size.height}},
                {"z", z}});
    // Added before onRender, since SceneObject::loadDisplay looks up through the parents for the
    // holder's size when it sets the scale.
    parent.addChild(zone, z);
    zone->onRender();
    zone->setContentSize(size);
    ZimoTool::instance().addBuilt(zone);
    return zone;
}

bool S_normal::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    return onTouch ? onTouch(x, y, touches) : false;
}

bool S_normal::staticJudgeNode(DynamicNode& node, bool behind) { return onDrop ? onDrop(node, behind) : false; }

}  // namespace common
