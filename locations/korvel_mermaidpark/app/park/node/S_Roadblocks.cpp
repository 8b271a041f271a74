/*
 * Builds a railing from the shared squash behaviour and, for tag 2 alone, hangs a ribbon on it
 * whose waving starts as soon as the picture is added.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_Roadblocks.h"

#include "common/tool/Tool.h"

namespace korvel_mermaidpark {

void S_Roadblocks::ctor(const nlohmann::json& params) {
    SquashPiece::ctor(params);
    _categoryName = "s_Roadblocks";
}

void S_Roadblocks::loadOther() {
    if (_tag != 2) return;
    _ribbon = engine::Sprite::create("park/static/roadblocks/2_1.png");
    _ribbon->setAnchorPoint({0.5, 1});
    _ribbon->setPosition(108, 63);
    addChild(_ribbon);
    common::Tool::flagAction(*_ribbon, -2, 0, 0.8, 1.0, 1.1);
}

}  // namespace korvel_mermaidpark
