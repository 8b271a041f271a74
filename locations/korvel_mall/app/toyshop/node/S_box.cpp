/*
 * Takes dropped items into a box until it is full and puts everything else on the floor.
 * staticJudgeNode decides between the two, and items lying inside carry _ignoreDetect until a
 * touch on them begins.
 */
#include "locations/korvel_mall/app/toyshop/node/S_box.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

void S_box::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_box";
}

void S_box::loadDisplay() {
    _imgName = "toyshop/static/box1.png";
    common::StaticNode::loadDisplay();
}

void S_box::loadOther() {
    auto front = engine::Sprite::create("toyshop/static/box2.png");
    front->setAnchorPoint({0, 0});
    front->setPosition({0, 0});
    addChild(front, 500);
    auto ribbon = engine::Sprite::create("toyshop/background/ribbon.png");
    ribbon->setAnchorPoint({0.5, 1});
    ribbon->setPosition({95, 46.0});
    addChild(ribbon, 500);
    common::Tool::flagAction(*ribbon, -2, 0, 0.8, 1.0, 1.1);
}

void S_box::initData() {
    // Children already present when the data is set up get the same flag as freshly dropped ones.
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(c.get()); o && (o->isItem() || o->isRole())) setIgnoreDetct(*o);
}

void S_box::setIgnoreDetct(common::DynamicNode& node) { node._ignoreDetect = true; }

void S_box::nodeTouchBegan(common::DynamicNode& node) { node._ignoreDetect = false; }

bool S_box::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Size& size = getContentSize();
    const engine::Rect box = node.getInteractiveBox();
    engine::Vec2 p = referencePoint(node, true);
    const double w = box.size.width;
    const double h = box.size.height;
    bool behind = false;
    bool taken = false;
    if (node.isRole()) {
        // Roles are never kept; one whose reference point is above the top 25 units goes to the
        // floor behind.
        behind = p.y > size.height - 25;
    } else if (common::ZimoTool::instance().getNodeChildNum(*this) < kCapacity && w <= kMaxItemWidth) {
        taken = true;
        // Centres the item around a height of 80 with a little scatter: h = 60 gives 50 plus the
        // random part.
        p.y = 80 - h / 2 + static_cast<double>(engine::Random::instance().integer(0, 15));
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. For a box 200 wide and an item 60 wide, x stays within 47 to 153.
        p.x = std::clamp(p.x, 17 + w / 2, std::max(17 + w / 2, size.width - 17 - w / 2));
        p.y = std::max(p.y, 5.0);
    } else if (p.y > 50 && p.x > size.width) {
        behind = true;
    }
    if (!taken) {
        placeFloor(node, 0, behind);
        return true;
    }
    zk::soundEffect().play(kDropSound);
    common::PlaceParams params;
    params.z = kItemZ;
    params.noSnd = true;
    placeBottomAt(node, p, params);
    setIgnoreDetct(node);
    return true;
}

}  // namespace korvel_mall::toyshop
