/*
 * Accepts narrow items, drops them at a slightly random height between the side walls and marks
 * them so that they take no drops themselves. The mark lives on the item: staticJudgeNode sets it,
 * initData sets it again on the children present at load, and nodeTouchBegan clears it when the
 * item is touched.
 */
#include "locations/korvel_nursery/app/nursery/node/S_box.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_nursery {

void S_box::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_box";
    _imgName = "nursery/static/box/1.png";
}

void S_box::loadOther() {
    auto front = engine::Sprite::create("nursery/static/box/2.png");
    front->setAnchorPoint({0, 0});
    front->setPosition({0, 0});
    addChild(front, kFrontZ);
}

void S_box::initData() {
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && !o->myType().empty()) o->_ignoreDetect = true;
}

bool S_box::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const double w = box.width, h = box.height;
    // The count is taken before the new item is added, so 19 items still admit a twentieth and 20
    // refuse the next. A width of exactly 160 passes.
    if (!node.isItem() || common::ZimoTool::instance().getNodeChildNum(*this) >= kMaxItems || w > kMaxItemWidth)
        return false;
    engine::Vec2 p = box.bottom;
    // Half the height comes off, so the item's middle ends 80 to 95 up: one 60 high gets its
    // bottom between 50 and 65.
    p.y = 80 - h / 2 + zk::N::random(0, 15);
    common::Tool::limitNodePos(p, kSide + w / 2, getContentSize().width - kSide - w / 2, 5.0);
    zk::soundEffect().play(kDropSound);
    common::PlaceParams params;
    params.z = kItemZ;
    params.noSnd = true;
    placeBottomAt(node, p, params);
    setIgnoreDetct(node);
    return true;
}

void S_box::setIgnoreDetct(common::DynamicNode& node) { node._ignoreDetect = true; }

void S_box::nodeTouchBegan(common::DynamicNode& node) { node._ignoreDetect = false; }

}  // namespace korvel_nursery
