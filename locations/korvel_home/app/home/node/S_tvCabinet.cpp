#include "locations/korvel_home/app/home/node/S_tvCabinet.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"

namespace korvel_home {
namespace {
// An item whose bottom lands strictly inside this band goes on the shelf.
constexpr double kBandMinY = 68, kBandMaxY = 133;
constexpr double kShelfMinX = 10, kShelfMaxX = 150;
constexpr double kShelfMinY = 60, kShelfMaxY = 80;
}  // namespace

void S_tvCabinet::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_tvCabinet";
    _imgName = "home/static/tv/cabinet.png";
}

bool S_tvCabinet::staticJudgeNode(common::DynamicNode& node, bool) {
    // The item's own box on screen, not its drop box.
    common::DropBox box = common::DropBox::of(*this, node.getWorldBoundingBox());
    if (!node.isItem() || box.bottom.y <= kBandMinY || box.bottom.y >= kBandMaxY) return false;
    common::Tool::limitNodePos(box.bottom, kShelfMinX + box.width / 2, kShelfMaxX - box.width / 2, kShelfMinY,
                               kShelfMaxY);
    placeBottomAt(node, box.bottom);
    return true;
}

}  // namespace korvel_home
