#include "locations/korvel_home/app/home/node/S_dustbin.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/actions/A.h"
#include "zk/core/PlanHandle.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_dustbin::ctor(const nlohmann::json& params) {
    common::S_baseDustbin::ctor(params);
    _categoryName = "s_dustbin";
    _imgName = "home/static/dustbin/" + std::to_string(_tag) + "/1.png";
}

void S_dustbin::loadOther() {
    const std::string folder = "home/static/dustbin/" + std::to_string(_tag) + "/";
    const std::string body = folder + "1.png", top = folder + "2.png", back = folder + "3.png";
    const double cw = getContentSize().width;
    addPictures(*this, {{body.c_str(), {cw / 2, 0}, kFrontDepth, {0.5, 0}},
                        {top.c_str(), {42.6, 50.3}, 0, {0.5, 0}},
                        {back.c_str(), {42.0, -5.4}, -1, {0.5, 0}}});
}

bool S_dustbin::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node._categoryName == "d_book") node.setNodeStatus(kClosedBook);
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double x = box.bottom.x, y = box.bottom.y, width = box.width;
    const engine::Size& size = getContentSize();
    if (x < 0 || x > size.width) return false;
    const bool fits = width * kWidthShare * zk::Globals::instance().KORVEL_BG_SCALE2 < getWorldBoundingBox().size.width;
    if (canSwallow(node) && fits && y > 0 && y < size.height) return drop(node);
    return false;
}

bool S_dustbin::drop(common::DynamicNode& node) {
    _dropping = true;
    zk::soundEffect().play(kDropSound);
    takeIn(node);
    const engine::Vec2 bottom = referencePoint(node);
    node.changeParent(this, kFrontDepth);
    node.setAnchorPoint({0.5, 0});
    node.setPosition(bottom);
    const double scale = node._size / _size;
    node.setScale(scale);
    const engine::Size& size = getContentSize();
    std::weak_ptr<engine::Node> bin = weak_from_this();
    std::weak_ptr<engine::Node> item = node.weak_from_this();
    zk::A::at(&node, {{"union", {"jumpTo", kFallTime, engine::Vec2{size.width / 2, kInsideY}, kFallHop, 1},
                       {"scaleTo", kFallTime, scale * kFallShrink}},
                      {"fn", [bin, item] {
                           auto b = std::dynamic_pointer_cast<S_dustbin>(bin.lock());
                           auto n = std::dynamic_pointer_cast<common::DynamicNode>(item.lock());
                           if (b && n) b->swallowed(*n);
                       }}});
    zk::PlanHandle::start(node, [item] {
        if (auto n = item.lock()) n->setLocalZOrder(1);
    }, kBehindFrontAfter);
    return true;
}

}  // namespace korvel_home
