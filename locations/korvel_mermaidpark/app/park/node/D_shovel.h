#pragma once

#include <optional>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "locations/korvel_mermaidpark/app/park/node/SandTool.h"

namespace korvel_mermaidpark {

// The sand shovel (supplied with the host; this stand-in keeps what the sandpit asks of
// it). While its status is above 0 (1 unless its record says otherwise) it is a sand tool:
// let go over the sandpit it digs in where it is aimed, standing upright in the sand or
// the hole. Held by a finger it tips its blade forward by its record's offsetAngle and
// hangs offsetMoveX, offsetMoveY from the finger, as a shovel held by its handle does;
// put down anywhere it stands upright again, its foot where the tipped blade's was, so that
// the sandpit, the pieces and the floor all take it as it will stand.
class D_shovel : public common::GenericItem, public SandTool {
public:
    static constexpr double kHop = 5;

    std::string TAG() const override { return "D_shovel"; }
    void ctor(const nlohmann::json& params) override;
    bool sandToolActive() const override { return _status > 0; }
    void sandEvent(common::StaticNode& target, const engine::Vec2& point, double z) override;
    void carryMoved() override;
    void carryEnded() override;
    bool dropBeforePieces() override;
    void placeNode(engine::Node* parent, const common::PlaceParams& params) override;
    std::optional<double> placeFloor(std::optional<engine::Vec2> point = std::nullopt) override;

    // Whether a finger holds it tipped now.
    bool isTipped() const { return _tipped; }

    double _offsetAngle = 0;
    engine::Vec2 _offsetMove{0, 0};

private:
    // Back upright, where the finger put it.
    void standUp();
    bool _tipped = false;
};

}  // namespace korvel_mermaidpark
