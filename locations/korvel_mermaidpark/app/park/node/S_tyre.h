#pragma once

#include <string>

#include "locations/korvel_mermaidpark/app/park/node/SquashPiece.h"

namespace korvel_mermaidpark {

// A play tyre half sunk in the ground (tags 1 to 4); it squashes with a thud when tapped.
class S_tyre : public SquashPiece {
public:
    std::string TAG() const override { return "S_tyre"; }
    void ctor(const nlohmann::json& params) override {
        SquashPiece::ctor(params);
        _categoryName = "s_tyre";
    }
    std::string folder() const override { return "tyre"; }
    std::string tapSound() const override { return "sfx26101027"; }
};

}  // namespace korvel_mermaidpark
