/*
 * Widens the red bench's reach: a box without a picture registers with the main layer and forwards
 * drops to S_chair with force set.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_chair_area.h"

#include "common/objects/DynamicNode.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_chair.h"

namespace korvel_mermaidpark {

void S_chair_area::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_chair_area";
    _imgName.clear();
}

void S_chair_area::onRender() {
    common::StaticNode::onRender();
    if (Main* m = Main::current()) m->_washArea = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_chair_area::loadDisplay() {
    _anchor = engine::Vec2{0, 0};
    common::StaticNode::loadDisplay();
    setContentSize({kWidth, kHeight});
}

bool S_chair_area::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect b = node.getCascadeBoundingBox();
    const engine::Vec2 p = convertToNodeSpace({b.midX(), b.minY()});
    // Half the dropped box's height in this node's units: a bottom at -50 and a top at 10 give 30,
    // so the middle is at -20, above kLowest.
    const double halfHeight = (convertToNodeSpace({b.midX(), b.maxY()}).y - p.y) / 2;
    if (p.x <= 0 || p.x >= kWidth || p.y + halfHeight <= kLowest) return false;
    Main* m = Main::current();
    auto bench = m ? std::dynamic_pointer_cast<S_chair>(m->_redChair.lock()) : nullptr;
    // The bench still checks its own width and free seats; without a bench the drop is refused.
    return bench ? bench->staticJudgeNode(node, true) : false;
}

}  // namespace korvel_mermaidpark
