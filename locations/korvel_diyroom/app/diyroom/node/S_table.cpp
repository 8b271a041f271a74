#include "locations/korvel_diyroom/app/diyroom/node/S_table.h"

#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"

namespace korvel_diyroom {
namespace {
constexpr double kStandZ = 10;
}  // namespace

void S_table::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_table";
}

bool S_table::staticJudgeNode(common::BaseFurniture& piece) {
    if (!_canPlaceStaticNode || !piece._detectStaticNode || &piece == this || piece.isAncestorOf(this)) return false;
    const engine::Size s = getContentSize();
    const engine::Vec2 foot = referencePoint(piece);
    if (foot.x < 0 || foot.x > s.width || foot.y < s.height / 2 || foot.y > s.height) return false;
    // The piece keeps its place on screen while it changes holder, then its bottom
    // middle goes onto the top at that x.
    auto keep = piece.shared_from_this();
    piece.changeParentKeepingWorld(this, kStandZ);
    const engine::Vec2 at = engine::Vec2{foot.x, s.height} + common::Tool::getChangeAnchorOffset(piece, {0.5, 0});
    piece.setPosition(at);
    common::ZimoTool::instance().saveData(piece, at, this);
    return true;
}

}  // namespace korvel_diyroom
