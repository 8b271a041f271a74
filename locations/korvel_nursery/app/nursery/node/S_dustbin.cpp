/*
 * Swallows dropped items while open and answers taps. For the crocodile a tap opens or shuts the
 * lid; the other bins are always open and only squash and stretch. Three flags guard the steps:
 * _dropping and _isTouch swallow taps, and _opening keeps one lid movement from starting during
 * another. The lid state lives in _isOpen and reaches the record when the scene is left.
 */
#include "locations/korvel_nursery/app/nursery/node/S_dustbin.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "zk/actions/A.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_nursery {
namespace {
constexpr double kFeedbackTime = 0.16;
constexpr double kTapStep = 0.1;
}  // namespace

void S_dustbin::ctor(const nlohmann::json& params) {
    common::S_baseDustbin::ctor(params);
    _categoryName = "s_dustbin";
    if (_tag < kCrocodile || _tag > kHamster) _tag = kCrocodile;
    // The saved flag matters only for the crocodile, which is open when nothing was saved; other
    // bins ignore it.
    _isOpen = _tag != kCrocodile || common::Params::boolean(params, "isOpen", true);
    _squashTime = kFeedbackTime;
}

std::shared_ptr<engine::Sprite> S_dustbin::picture(const char* name, engine::Vec2 pos, double z) {
    auto s = engine::Sprite::create(name);
    s->setPosition(pos);
    addChild(s, z);
    return s;
}

void S_dustbin::loadOther() {
    // Set before the early return, so every bin gets this height; createParticle works from it
    // too.
    setContentSize({getContentSize().width, kHeight});
    if (_tag != kCrocodile) return;
    // The lid pictures show the crocodile; its own picture is not seen.
    setOpacity(0);
    // The lids exist only for the crocodile. openLid and closeLid use them unchecked, so call
    // those two for that tag only, as onTouchBegan2 does.
    _lid1 = picture(kClosedLid, {31.8, 35.3}, 101);
    _lid2 = picture(kOpenLid, {29.2, 41.8}, -1);
    picture(kShadow, {35.3, 9.4}, -999);
    _lid1->setVisible(!_isOpen);
    _lid2->setVisible(_isOpen);
}

bool S_dustbin::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!_isOpen) return false;
    // Done before the box is read, so the size tests measure the book in its closed state.
    if (node._categoryName == "d_book") node.setNodeStatus(kClosedBook);
    const engine::Rect cascade = node.getCascadeBoundingBox();
    const common::DropBox box = common::DropBox::of(*this, cascade);
    const double bw = getWorldBoundingBox().size.width;
    const bool fits = kWidthShare * cascade.size.width * zk::Globals::instance().KORVEL_BG_SCALE2 < bw;
    if (box.bottom.x >= 0 && box.bottom.y > 0 && fits && canSwallow(node)) {
        // From here the item can be neither picked up nor dropped on while it jumps in.
        node._ignoreTouch = true;
        node._ignoreDetect = true;
        return drop(node);
    }
    return false;
}

bool S_dustbin::drop(common::DynamicNode& node) {
    _dropping = true;
    zk::soundEffect().play(kDropSound);
    takeIn(node);
    JumpIn how;
    if (_tag == kCrocodile) {
        how.offsetX = 25;
        how.insideY = 20;
    }
    jumpIn(node, node._size, how);
    return true;
}

bool S_dustbin::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A busy bin still claims the tap, so it does not pass to something else.
    if (_dropping || _isTouch) return true;
    if (_tag == kCrocodile) {
        if (_isOpen) closeLid();
        else openLid();
        return true;
    }
    zk::soundEffect().play(kTapSound);
    _isTouch = true;
    // The callback holds a weak pointer, so a bin removed during the 0.3 s squash is neither kept
    // alive nor touched afterwards.
    std::weak_ptr<engine::Node> self = weak_from_this();
    zk::A::at(this, {{"scaleTo", kTapStep, 1.1, 0.9},
                     {"scaleTo", kTapStep, 0.9, 1.1},
                     {"scaleTo", kTapStep, 1.0},
                     {"fn", [self] {
                          if (auto b = std::dynamic_pointer_cast<S_dustbin>(self.lock())) b->_isTouch = false;
                      }}});
    return true;
}

void S_dustbin::openLid() {
    if (_opening) return;
    _opening = true;
    // The bin takes drops from this moment, although the open lid is shown only when the feedback
    // ends.
    _isOpen = true;
    zk::soundEffect().play(kOpenSound);
    std::weak_ptr<engine::Node> self = weak_from_this();
    feedback([self] {
        auto b = std::dynamic_pointer_cast<S_dustbin>(self.lock());
        if (!b) return;
        b->_lid1->setVisible(false);
        b->_lid2->setVisible(true);
        // The targets are multiples of the resting scale, so the bin returns to its own size: at
        // 0.5 it stretches to 0.505 by 0.495 and ends at 0.5. _opening is cleared only after that.
        const double s = b->restScale();
        zk::A::at(b.get(), {{"scaleTo", 0.08, 1.01 * s, 0.99 * s},
                            {"scaleTo", 0.08, 1.01 * s, 0.99 * s},
                            {"scaleTo", 0.05, s},
                            {"fn", [self] {
                                 if (auto d = std::dynamic_pointer_cast<S_dustbin>(self.lock())) d->_opening = false;
                             }}});
    });
}

void S_dustbin::closeLid() {
    if (_opening) return;
    _opening = true;
    // Closing works the other way round from opening: the state and the pictures change at once,
    // and the feedback only delays the next lid movement.
    _isOpen = false;
    _lid1->setVisible(true);
    _lid2->setVisible(false);
    zk::soundEffect().play(kCloseSound);
    std::weak_ptr<engine::Node> self = weak_from_this();
    feedback([self] {
        if (auto b = std::dynamic_pointer_cast<S_dustbin>(self.lock())) b->_opening = false;
    });
}

void S_dustbin::createParticle() {
    auto p = common::Tool::createParticle(kParticle, this);
    const engine::Size& s = getContentSize();
    p->setPosition(s.width / 2, s.height / 2 + 10);
    // Above the closed lid, which lies at 101.
    p->setLocalZOrder(1001);
}

void S_dustbin::onExitTransitionStart() {
    common::S_baseDustbin::onExitTransitionStart();
    // openLid and closeLid change only _isOpen, so this write is what lets the next ctor find the
    // lid as it was left. A bin without a record skips it.
    if (_myInfo) _myInfo->params["isOpen"] = _isOpen;
}

}  // namespace korvel_nursery
