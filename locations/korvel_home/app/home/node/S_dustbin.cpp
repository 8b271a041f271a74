/*
 * Builds a bin from three pictures and swallows items that fit into it. staticJudgeNode measures
 * the drop and passes a fitting item to drop; a refused one gets false. fallScale gives the item's
 * size in the bin's units.
 */
#include "locations/korvel_home/app/home/node/S_dustbin.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/services/Globals.h"

namespace korvel_home {

void S_dustbin::ctor(const nlohmann::json& params) {
    common::S_plainDustbin::ctor(params);
    _categoryName = "s_dustbin";
    _imgName = "home/static/dustbin/" + std::to_string(_tag) + "/1.png";
}

void S_dustbin::loadOther() {
    const std::string folder = "home/static/dustbin/" + std::to_string(_tag) + "/";
    const std::string body = folder + "1.png", top = folder + "2.png", back = folder + "3.png";
    const double cw = getContentSize().width;
    // The body picture is added again as a child at depth 1000, so children at lower depths are
    // drawn behind it.
    addPictures(*this, {{body.c_str(), {cw / 2, 0}, kFrontDepth, {0.5, 0}},
                        {top.c_str(), {42.6, 50.3}, 0, {0.5, 0}},
                        {back.c_str(), {42.0, -5.4}, -1, {0.5, 0}}});
}

// Size 0.8 in a bin of 0.5 gives 1.6, which shows as 0.8 again.
double S_dustbin::fallScale(const common::DynamicNode& node) const { return node._size / _size; }

bool S_dustbin::staticJudgeNode(common::DynamicNode& node, bool) {
    // Done before measuring, so the box is taken after the status change.
    if (node._categoryName == "d_book") node.setNodeStatus(kClosedBook);
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double x = box.bottom.x, y = box.bottom.y, width = box.width;
    const engine::Size& size = getContentSize();
    if (x < 0 || x > size.width) return false;
    // With a scale factor of 1 and a bin 100 wide, an item of 150 fits (90) and one of 170 does
    // not (102).
    const bool fits = width * kWidthShare * zk::Globals::instance().KORVEL_BG_SCALE2 < getWorldBoundingBox().size.width;
    if (canSwallow(node) && fits && y > 0 && y < size.height) return drop(node);
    return false;
}

}  // namespace korvel_home
