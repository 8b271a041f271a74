/*
 * Keeps a free-or-taken flag for a spot that holds one node: a drop is snapped to the middle only
 * while the flag is free, and touching an item or a character there frees it again.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_stone.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"

namespace korvel_mermaidpark {

void S_stone::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_stone";
    if (_tag != 2) _tag = 1;
    _imgName = "park/static/stroe/" + std::to_string(_tag) + ".png";
    _canPlaceRole = true;
    _isPlace = common::Params::integer(params, "isPlace", kFree) == kTaken ? kTaken : kFree;
}

void S_stone::setIsPlace(int isPlace) {
    _isPlace = isPlace;
    // The flag itself changes even without _myInfo; only the stored copy is skipped then.
    if (_myInfo) setParam("isPlace", isPlace);
}

bool S_stone::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const engine::Vec2 p = referencePoint(node);
    const double w = getContentSize().width;
    // There is no upper limit on y, so a drop well above the stone but within its width counts,
    // while x = 0 and x = w do not.
    if (_isPlace == kFree && p.x > 0 && p.x < w && p.y > -kReachBelow) {
        placeBottomAt(node, {w / 2, kStandY});
        setIsPlace(kTaken);
        return true;
    }
    auto* pond = dynamic_cast<common::StaticNode*>(getParent());
    return pond ? pond->staticJudgeNode(node, behind) : false;
}

void S_stone::nodeTouchBegan(common::DynamicNode&) { setIsPlace(kFree); }

void S_stone::roleTouchBegan(common::DynamicNode&) { setIsPlace(kFree); }

}  // namespace korvel_mermaidpark
