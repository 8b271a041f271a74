#pragma once

#include <memory>
#include <string>

#include "locations/korvel_mermaidpark/app/park/node/SquashPiece.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// A railing: tag 1 plain, tag 2 with a children's-day ribbon that waves for ever. It
// squashes silently when tapped.
class S_Roadblocks : public SquashPiece {
public:
    std::string TAG() const override { return "S_Roadblocks"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    std::string folder() const override { return "roadblocks"; }

    std::shared_ptr<engine::Sprite> _ribbon;
};

}  // namespace korvel_mermaidpark
