/*
 * Runs a bin that swallows dropped items and answers taps with a wobble or a moving lid. A drop
 * enters at forwardLogic, goes on to drop for the jump, and ends in swallowed, which removes the
 * item. The flags _dropping, _isTouch and _opening keep these animations from running into each
 * other, while _isOpen decides whether a drop is taken at all. Delayed steps on the bin go through
 * later, so they do nothing once it is gone.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_dustbin.h"

#include <algorithm>

#include "common/bases/Swallow.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {

void S_dustbin::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_dustbin";
    _tag = common::Params::integer(params, "tag", 1);
    _imgPre = common::Params::text(params, "imgPre", "diyroom/static/s_dustbin/");
    _imgName = _imgPre + std::to_string(_tag) + ".png";
    _isOpen = common::Params::boolean(params, "isOpen", false);
    _ignoreTouch = false;
}

// Holds only a weak pointer, so a waiting animation step neither keeps a removed bin alive nor
// touches a dead one.
std::function<void()> S_dustbin::later(std::function<void(S_dustbin&)> f) {
    std::weak_ptr<engine::Node> self = weak_from_this();
    return [self, f = std::move(f)] {
        if (auto b = std::dynamic_pointer_cast<S_dustbin>(self.lock())) f(*b);
    };
}

void S_dustbin::loadOther() {
    if (_tag != kLidded) return;
    // The lid pictures show the dog bin; its own picture stays unseen (the decoration
    // frame is the base's and comes and goes with the mode).
    setOpacity(0);
    _lid1 = common::Tool::addPicture(*this, _imgPre + "2_1.png", {39.4, 74.7}, 2);
    _lid2 = common::Tool::addPicture(*this, _imgPre + "2_2.png", {37, 61.3}, 1);
    _lid2->setVisible(false);
}

void S_dustbin::initData() {
    if (_tag == kLidded && _isOpen) {
        _isOpen = false;  // openLid opens it again, without its sound
        openLid(true);
    }
}

void S_dustbin::onExitTransitionStart() {
    common::BaseFurniture::onExitTransitionStart();
    // Writes the live flag back to the record, which ctor reads at the next build.
    setParam("isOpen", _isOpen);
}

// False refuses the node; an empty answer means it was swallowed. The book is closed before the
// fit tests, so it stays closed even when they refuse it.
std::optional<bool> S_dustbin::forwardLogic(common::DynamicNode& node, bool) {
    if (!_isOpen) return false;
    if (node._categoryName == "d_book") node.setNodeStatus(kClosedBook);
    const engine::Rect cascade = node.getCascadeBoundingBox();
    const common::DropBox box = common::DropBox::of(*this, cascade);
    // At a KORVEL_BG_SCALE2 of 1, an item 200 wide counts as 60 and fits a bin wider than that.
    const bool fits =
        cascade.size.width * kWidthShare * zk::Globals::instance().KORVEL_BG_SCALE2 < getWorldBoundingBox().size.width;
    if (box.bottom.x < 0 || !node.isItem() || !fits || box.bottom.y <= 0 || node._ignoreDustbin ||
        node.judgeIgnoreDustbin())
        return false;
    // Shuts off touch and detection first, so that the item cannot be grabbed again during its
    // jump.
    node._ignoreTouch = true;
    node._ignoreDetect = true;
    drop(node);
    return std::nullopt;
}

void S_dustbin::drop(common::DynamicNode& node) {
    _dropping = true;
    zk::soundEffect().play(kDropSound);
    common::Swallow::takeIn(node);
    common::Swallow::JumpIn how;
    how.z = kFallZ;
    how.insideY = _tag == kFrog ? kFrogInsideY : kInsideY;
    // The size is divided by the bin's own, as the item ends up scaled within the bin: 0.9 in a
    // bin of 1.5 gives 0.6.
    common::Swallow::jumpIn(*this, node, node._size / _size, how, [](common::StaticNode& bin, common::DynamicNode& item) {
        if (auto* b = dynamic_cast<S_dustbin*>(&bin)) b->swallowed(item);
    });
}

void S_dustbin::swallowed(common::DynamicNode& item) {
    auto p = common::Tool::createParticle(kParticle, this);
    const engine::Size& s = getContentSize();
    p->setPosition(s.width / 2, s.height / 2 + 10);
    p->setLocalZOrder(kParticleZ);
    feedback();
    _dropping = false;
    // The item leaves the room's tennis list before its removal, while its address can still be
    // matched against the entries.
    if (Main* m = Main::current())
        std::erase_if(m->_tennis, [&item](const std::weak_ptr<common::DynamicNode>& t) { return t.lock().get() == &item; });
    item.removeFromParent(true);
}

void S_dustbin::feedback(std::function<void()> cb) { common::ActionFn::feedback(*this, 1, 1, kSquashTime, std::move(cb)); }

bool S_dustbin::furnitureOnTouchBegan(double, double, const engine::TouchEvent&) {
    // Taps during a swallow or wobble are used up without effect, so two scalings do not mix.
    if (_dropping || _isTouch) return true;
    if (_tag == kLidded) {
        if (_isOpen) closeLid();
        else openLid();
        return true;
    }
    zk::soundEffect().play(kTapSound);
    _isTouch = true;
    const double s = _size;
    zk::A::at(this, {{"scaleTo", kWobbleStep, 1.1 * s, 0.9 * s},
                     {"scaleTo", kWobbleStep, 0.9 * s, 1.1 * s},
                     {"scaleTo", kWobbleStep, s},
                     {"fn", later([](S_dustbin& b) { b._isTouch = false; })}});
    return true;
}

// The flag and record change at once, but the pictures swap only after the squash. _opening holds
// until the last scaling ends, and blocks closeLid as well.
void S_dustbin::openLid(bool noSnd) {
    if (_opening) return;
    _opening = true;
    _isOpen = true;
    setParam("isOpen", true);
    if (!noSnd) zk::soundEffect().play(kOpenSound);
    feedback(later([](S_dustbin& b) {
        if (b._lid1) b._lid1->setVisible(false);
        if (b._lid2) b._lid2->setVisible(true);
        const double s = b._size;
        zk::A::at(&b, {{"scaleTo", 0.08, 1.01 * s, 0.99 * s},
                       {"delay", 0.08},
                       {"scaleTo", 0.05, s},
                       {"fn", b.later([](S_dustbin& d) { d._opening = false; })}});
    }));
}

void S_dustbin::closeLid(bool noSnd) {
    if (_opening) return;
    _opening = true;
    _isOpen = false;
    setParam("isOpen", false);
    // Unlike opening, the shut picture shows first and the squash follows.
    if (_lid1) _lid1->setVisible(true);
    if (_lid2) _lid2->setVisible(false);
    if (!noSnd) zk::soundEffect().play(kCloseSound);
    feedback(later([](S_dustbin& b) { b._opening = false; }));
}

void S_dustbin::placeEffect() {
    common::BaseFurniture::placeEffect();
    openLid();
}

void S_dustbin::closeRenovation() {
    common::BaseFurniture::closeRenovation();
    // Set after the base call, so the bin still answers taps outside the decoration mode whatever
    // the base left here.
    _ignoreTouch = false;
}

}  // namespace korvel_diyroom
