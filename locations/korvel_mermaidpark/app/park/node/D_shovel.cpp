#include "locations/korvel_mermaidpark/app/park/node/D_shovel.h"

#include "common/objects/StaticNode.h"
#include "common/records/Params.h"

namespace korvel_mermaidpark {

void D_shovel::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _status = common::Params::integer(params, "status", 1);
    _offsetAngle = common::Params::number(params, "offsetAngle", 0);
    _offsetMove = {common::Params::number(params, "offsetMoveX", 0), common::Params::number(params, "offsetMoveY", 0)};
}

// The carry puts the shovel where the finger is on every move; the tip and the hang are
// laid over that place each time, so they never add up.
void D_shovel::carryMoved() {
    if (!_tipped) {
        _tipped = true;
        setRotation(_offsetAngle);
    }
    setPosition(getPosition() + _offsetMove);
}

void D_shovel::standUp() {
    if (!_tipped) return;
    _tipped = false;
    setRotation(0);
}

void D_shovel::carryEnded() { standUp(); }

// Let go, it stands up before anything measures where it lands: the middle of its foot
// stays where the tipped shovel's lowest point was. Measured tipped and stood up after,
// it would stand off to the side of where it was put, beyond the world's end when put
// down at the end of the park.
bool D_shovel::dropBeforePieces() {
    if (_tipped && getParent()) {
        auto foot = [this] {
            const engine::Rect b = getCascadeBoundingBox();
            return getParent()->convertToNodeSpace({b.midX(), b.minY()});
        };
        const engine::Vec2 tipped = foot();
        standUp();
        setPosition(getPosition() + (tipped - foot()));
    }
    return common::GenericItem::dropBeforePieces();
}

void D_shovel::placeNode(engine::Node* parent, const common::PlaceParams& params) {
    standUp();
    common::GenericItem::placeNode(parent, params);
}

std::optional<double> D_shovel::placeFloor(std::optional<engine::Vec2> point) {
    standUp();
    return common::GenericItem::placeFloor(point);
}

void D_shovel::sandEvent(common::StaticNode& target, const engine::Vec2& point, double z) {
    standUp();
    common::PlaceParams params;
    params.z = z;
    params.high = kHop;
    target.placeBottomAt(*this, point, params);
}

}  // namespace korvel_mermaidpark
