/*
 * Shows a flower stand with two tiers and finds a place for whatever is dropped on it.
 * staticJudgeNode sends an item over the stand through judgeDynamicNode, which picks the tier by
 * height; the rest goes to the floor, so no drop is refused.
 */
#include "locations/korvel_home/app/home/node/S_flower_shelf.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {
namespace {

constexpr engine::Size kSize{260, 540};

const std::vector<PicturePlace> kPictures = {{"home/static/flowershelf/5.png", {132.1, 34.3}, 0},
                             {"home/static/flowershelf/4.png", {129.7, 76.4}, 50},
                             {"home/static/flowershelf/3.png", {122.5, 86.0}, 50},
                             {"home/static/flowershelf/2.png", {128.8, 138.4}, 50},
                             {"home/static/flowershelf/1.png", {121.2, 141.8}, 50}};

}  // namespace

void S_flower_shelf::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_flower_shelf";
}

void S_flower_shelf::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
    addPictures(*this, kPictures);
}

engine::Vec2 S_flower_shelf::judgeDynamicNode(const engine::Vec2& reference, double w) {
    engine::Vec2 p = reference;
    // An item 50 wide dropped at (10, 80) lands on the lower tier at (45, 50); at (220, 130) it
    // lands on the upper one at (185, 142).
    if (reference.y < kTierSplit) common::Tool::limitNodePos(p, 20 + w / 2, 225 - w / 2, 46, 50);
    else common::Tool::limitNodePos(p, 25 + w / 2, 210 - w / 2, 142, 144);
    return p;
}

bool S_flower_shelf::staticJudgeNode(common::DynamicNode& node, bool) {
    engine::Vec2 ref = referencePoint(node, true);
    // An item dropped at y 15 or lower counts as below the stand and goes to the floor.
    if (node.isItem() && ref.y > 15 && ref.x >= 0 && ref.x <= kSize.width) {
        placeBottomAt(node, judgeDynamicNode(ref, referenceWidth(node, true)));
        return true;
    }
    placeFloor(node, 0, true);
    return true;
}

}  // namespace korvel_home
