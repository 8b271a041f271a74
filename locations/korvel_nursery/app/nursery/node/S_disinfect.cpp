/*
 * Places fitting items on the cabinet's bottom and sends every other drop to the floor. The
 * heating comes from DisinfectHeater, which is bound to this node in loadOther and reaches the
 * door through _door. At load, initData resumes the heating if the door is closed over items at
 * the bottom.
 */
#include "locations/korvel_nursery/app/nursery/node/S_disinfect.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/node/S_disinfect_door.h"
#include "zk/sound/SoundService.h"

namespace korvel_nursery {

void S_disinfect::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "disinfect";
    _imgName = "nursery/static/disinfect/1.png";
}

void S_disinfect::loadOther() {
    common::Tool::addPicture(*this, "nursery/static/disinfect/top.png", {53.2, 65.5}, 9998);
    if (Main* main = Main::current()) main->_oven = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    loadHeater(*this);
}

// Items saved at the bottom behind a closed door are shown smaller and heated again.
void S_disinfect::initData() {
    // The door fills _door in its own loadOther, so that must have run by now; without a door
    // nothing is rescaled or heated.
    auto door = std::dynamic_pointer_cast<S_disinfect_door>(_door.lock());
    if (!door || door->_status != S_disinfect_door::kClosed) return;
    bool any = false;
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get());
            item && item->isItem() && bottomOf(*item) <= kBottomLine) {
            // Only the shown scale changes, not _size: an item of _size 1 appears at 0.8.
            item->setScale(kBuiltScale * item->_size);
            any = true;
        }
    // Started once after the loop, however many items were found, and not at all for an empty
    // bottom.
    if (any) doWork();
}

void S_disinfect::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (Main* main = Main::current())
        main->_kitchenOven = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_disinfect::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getWorldBoundingBox());
    engine::Vec2 p = box.bottom;
    const double w = box.width, h = box.height;
    // p is the item's bottom middle in cabinet coordinates. The limits themselves pass: 90 wide
    // and 60 high is taken, 91 wide goes to the floor.
    if (!node.isItem() || p.y <= 0 || p.x < 10 || p.x > 120 || w > kMaxItemWidth || h > kMaxItemHeight) {
        node.placeFloor();
        return true;
    }
    // Half the width is kept clear on both sides, so an item 40 wide has its middle held between x
    // 40 and 80.
    common::Tool::limitNodePos(p, 20 + w / 2, 100 - w / 2, 20.0, 30.0);
    placeBottomAt(node, p);
    return true;
}

std::optional<double> S_disinfect::guideAction(bool) {
    zk::soundEffect().play(kGuideSound);
    const auto children = getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* item = dynamic_cast<common::DynamicNode*>(children[i].get());
        if (!item || !item->isItem() || !item->_myInfo) continue;
        // Judged by the saved position, not the present one, so an item already hopping is not
        // misread.
        if (common::Params::point(item->_myInfo->params, "position", {}).y < kGuideLine) continue;
        // Each hop starts 0.05 s after the one before, by the item's place among the children.
        const double delay = std::max(0.0, 0.05 * (static_cast<double>(i) - 3));
        // The index counts skipped children too. Children 0 to 3 start at once, child 5 waits 0.1
        // s and child 7 waits 0.2 s.
        common::ActionFn::jumpAction(*item, delay, 30);
    }
    return std::nullopt;
}

}  // namespace korvel_nursery
