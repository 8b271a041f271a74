#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"
#include "locations/korvel_mermaidpark/app/park/node/SandTool.h"

namespace korvel_mermaidpark {

// The sand shovel (supplied with the host; this stand-in keeps what the sandpit asks of
// it). While its status is above 0 (1 unless its record says otherwise) it is a sand tool:
// let go over the sandpit it digs in where it is aimed, standing upright in the sand or
// the hole.
class D_shovel : public common::GenericItem, public SandTool {
public:
    static constexpr double kHop = 5;

    std::string TAG() const override { return "D_shovel"; }
    void ctor(const nlohmann::json& params) override;
    bool sandToolActive() const override { return _status > 0; }
    void sandEvent(common::StaticNode& target, const engine::Vec2& point, double z) override;
};

}  // namespace korvel_mermaidpark
