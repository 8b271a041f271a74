/*
 * Decides where an item released over the bin ends up and keeps the pipe's marks on the parts it
 * made. A drop enters at staticJudgeNode, which either passes it to drop and nodeDropDeal to lie
 * inside or sends it on to the car park or the floor. The pipe reaches the bin through the weak
 * pointer that onRender stores in Main, and marks a new part before the part can land. The first
 * landing uses up that mark.
 */
#include "locations/korvel_garage/app/garage/node/S_rubbish_box.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

// Null when there is no current Main, when the car park is gone or when the node there has another
// type. The pointer owns nothing, so callers use it at once and do not keep it.
S_park_garage* parkGarage() {
    Main* main = Main::current();
    return main ? dynamic_cast<S_park_garage*>(main->_parkGarage.lock().get()) : nullptr;
}

}  // namespace

void S_rubbish_box::ctor(const nlohmann::json& params) {
    common::S_baseDustbin::ctor(params);
    _categoryName = "s_dustbin";
    _tag = common::Params::integer(params, "tag", 2);
    _imgName = "garage/static/dustbin/" + std::to_string(_tag) + ".png";
    _rubbishPos = common::Params::point(params, "rubbishPos", {80, 0});
}

// Registers the bin in Main, which is how the pipe finds it.
void S_rubbish_box::onRender() {
    common::S_baseDustbin::onRender();
    if (isPlaceholder()) setContentSize(kPlaceholderSize);
    if (Main* main = Main::current()) main->_rubbish_box = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// The front wall's high order, 10000, draws it over the parts lying in the bin, so they look as if
// they were inside.
void S_rubbish_box::loadOther() {
    auto front = engine::Sprite::create("garage/static/dustbin/" + std::to_string(_tag) + "_front.png");
    front->setPosition({92.41, 22.01});
    addChild(front, 10000);
}

// The bottom middle of the item, children included, is turned into the bin's units. An item goes
// in when it is narrower than the bin and that point lies above the bin's base line. False comes
// back only when drop refuses the item; an item sent to the car park or the floor counts as dealt
// with and gives true.
bool S_rubbish_box::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect c = node.getCascadeBoundingBox();
    const engine::Rect b = getWorldBoundingBox();
    const engine::Vec2 q = convertToNodeSpace({c.midX(), c.minY()});
    if (node.isItem() && c.size.width * 0.5 < b.size.width / 2 && q.y > 0 && !node.judgeIgnoreDustbin()) {
        // Set before drop, because drop clears it again on a refusal.
        node._ignoreTouch = true;
        return drop(node);
    }
    if (S_park_garage* park = parkGarage()) park->staticJudgeNode(node);
    else node.placeFloor();
    return true;
}

bool S_rubbish_box::drop(common::DynamicNode& node) {
    const engine::Rect c = node.getCascadeBoundingBox();
    const engine::Vec2 e = convertToNodeSpace({c.midX(), c.minY()});
    // Measures the item's own box, while staticJudgeNode measured it with its children, so an item
    // can pass there and still be refused here.
    if (node.getWorldBoundingBox().size.width < kMaxItemWidth) {
        nodeDropDeal(node, e);
        return true;
    }
    node._ignoreTouch = false;  // refused: the next piece or the floor gets it, touchable
    return false;
}

engine::Vec2 S_rubbish_box::clampInside(engine::Vec2 p, double w) {
    // For w = 60 x is kept from 55 to 120, and y from 20 to 50. The two x limits meet at 87.5 when
    // w is 125.
    common::Tool::limitNodePos(p, 25 + w / 2, 150 - w / 2, 20, 50);
    return p;
}

void S_rubbish_box::nodeDropDeal(common::DynamicNode& node, engine::Vec2 point) {
    point = point + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    auto self = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    const auto mark = std::find_if(_createByPipe.begin(), _createByPipe.end(),
                                   [&](const std::weak_ptr<common::DynamicNode>& w) { return w.lock() == self; });
    // Only a part still marked by the pipe plays the landing sound. With its mark erased, it makes
    // no such sound when it is taken out and dropped in again.
    if (mark != _createByPipe.end()) {
        _createByPipe.erase(mark);
        zk::soundEffect().play(kLandSound);
    }
    point = clampInside(point, node.getContentSize().width);
    createParticle();
    feedback();
    common::PlaceParams params;
    params.pos = point;
    params.high = 5;
    node.placeNode(this, params);
    common::ActionFn::jumpAction(node, 0.2, 10);
}

bool S_rubbish_box::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    // The wobble is a squash of the shared kind: a part that lands while it runs takes
    // it over and brings the bin back to its own scale, not to a wobbled one. The busy
    // flag is freed after the wobble's time, whichever squash ends it.
    common::ActionFn::squashThrough(*this, {{kTapSquash, 2 - kTapSquash}, {2 - kTapSquash, kTapSquash}}, kTapStepTime);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Frees the flag after 0.3 s, the length of three wobble steps. The weak pointer lets the bin
    // be removed in the meantime.
    zk::A::at(this, {{"delay", 3 * kTapStepTime}, {"fn", [weak] {
                          if (auto self = std::dynamic_pointer_cast<S_rubbish_box>(weak.lock())) self->_isTouch = false;
                      }}});
    return true;
}

void S_rubbish_box::placeFloor(common::DynamicNode& node) {
    S_park_garage* park = _tag == 2 ? parkGarage() : nullptr;
    // Onto the floor point below the item: the car park's own bottom line lies far below
    // the screen with its ring of bays.
    if (park) park->placeFloor(node, 0, true);
    else placeToFloor(node);
}

void S_rubbish_box::markCreatedByPipe(common::DynamicNode& node) {
    // Entries of destroyed parts are swept out here, so parts that never landed do not pile up in
    // the list.
    std::erase_if(_createByPipe, [](const std::weak_ptr<common::DynamicNode>& w) { return w.expired(); });
    _createByPipe.push_back(std::static_pointer_cast<common::DynamicNode>(node.shared_from_this()));
}

bool S_rubbish_box::isCreatedByPipe(const common::DynamicNode& node) const {
    // An expired entry locks to null, which never equals the address of a live node.
    return std::any_of(_createByPipe.begin(), _createByPipe.end(),
                       [&](const std::weak_ptr<common::DynamicNode>& w) { return w.lock().get() == &node; });
}

}  // namespace korvel_garage
