/*
 * Gives the wardrobe body a shelf that takes items. staticJudgeNode tests a drop against the shelf
 * limits, clamps it into place and makes detection ignore it; initData does the same for items
 * already there at load, and nodeTouchBegan undoes it once an item is touched.
 */
#include "locations/korvel_home/app/home/node/S_closet.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {

void S_closet::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_closet";
    if (_imgName.empty()) _imgName = "home/static/closet/1.png";
}

void S_closet::loadDisplay() {
    common::StaticNode::loadDisplay();
    const engine::Vec2 bottomMiddle{0.5, 0};
    // Shelf items are clamped to y 120 to 140, which puts them near depth 1870 before any anchor
    // offset: above the pictures at 999, below the one at 2001.
    addPictures(*this, {{"home/static/closet/1_2.png", {getContentSize().width / 2, 0}, 999, bottomMiddle},
                        {"home/static/closet/1_3.png", {163.5, 264.5}, 999, bottomMiddle},
                        {"home/static/closet/1_4.png", {155.3, 45.0}, 2001, bottomMiddle}});
}

void S_closet::initData() {
    for (const auto& child : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(child.get()); item && item->isItem())
            common::Tool::cascadeSetIgnoreDetect(*item, true);
}

bool S_closet::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isItem()) return false;
    const common::DropBox box = common::DropBox::of(*this, node.getWorldBoundingBox());
    // The height includes the item's children, while position and width come from its own box.
    const double height = common::DropBox::of(*this, node.getCascadeBoundingBox()).height;
    engine::Vec2 p = box.bottom;
    if (!(p.x > kShelfMinX && p.x < kShelfMaxX && p.y > kShelfAboveY && height < kShelfMaxHeight)) return false;
    // Half the width is kept free on both sides: an item 60 wide has its middle held between 63
    // and 260.
    common::Tool::limitNodePos(p, kClampMinX + box.width / 2, kClampMaxX - box.width / 2, kClampMinY, kClampMaxY);
    placeBottomAt(node, p);
    // The depth follows the place it landed on, its anchor offset included.
    node.setLocalZOrder(kShelfDepth - node.getPositionY());
    node.updateNodeData();
    common::Tool::cascadeSetIgnoreDetect(node, true);
    return true;
}

void S_closet::nodeTouchBegan(common::DynamicNode& node) { common::Tool::cascadeSetIgnoreDetect(node, false); }

}  // namespace korvel_home
