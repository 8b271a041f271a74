/*
 * Seats a character on the toilet, schedules the flush and frees the seat when the sitter is
 * lifted off.
 */
#include "common/bases/S_baseToilet.h"

#include <algorithm>
#include <cctype>

#include "common/objects/RoleNode.h"
#include "common/objects/generic/DefaultPicture.h"

namespace common {

void S_baseToilet::ctor(const nlohmann::json& params) {
    // Asked of the record before the base ctor runs, because afterwards _imgName may already hold
    // the shared seat's picture.
    const bool named = params.is_object() && params.contains("imgName");
    S_baseClosestool::ctor(params);
    // The toilet shows its own type's picture, not the shared seat's.
    if (!named) {
        std::string own = _typeName;
        std::transform(own.begin(), own.end(), own.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        _imgName = defaultPicture(*this, "static", own);
    }
}

void S_baseToilet::initData() {
    // Only the pose is renewed; the position stays as restored.
    if (RoleNode* sitter = restoreSitter()) sitter->sitAction();
}

std::pair<engine::Vec2, double> S_baseToilet::judgeRoleNode(RoleNode& node, const engine::Vec2&) {
    // Sitting comes first, as it yields the drop: height 200, seatAt 0.5 and a drop of 12 give y
    // 88.
    const double dy = node.sitAction();
    feedback();
    stopPumpAct();
    pumping(kFlushDelay);
    const engine::Size s = getContentSize();
    return {{s.width / 2, s.height * _traits.seatAt - dy}, node._size};
}

void S_baseToilet::roleTouchBegan(DynamicNode& node) {
    auto* role = dynamic_cast<RoleNode*>(&node);
    // A standing character (status 1) has nothing to undo.
    if (!role || role->_status == 1) return;
    _canTouch = true;
    role->recovery();
    role->resetLegs();
}

}  // namespace common
