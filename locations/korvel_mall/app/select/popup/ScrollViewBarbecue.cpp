/*
 * Slides the bar between its rest point and its place of use, and decides through _canTouch when
 * it may be touched. The flag starts false and is raised at the end of enter without a callback,
 * or half a second into openCover. After enter with a callback the bar stays untouchable until
 * openCover. Once quit has set _isQuit, openCover's delayed step no longer raises the flag.
 */
#include "locations/korvel_mall/app/select/popup/ScrollViewBarbecue.h"

#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/core/Class.h"

namespace korvel_mall {

void ScrollViewBarbecue::ctor(const nlohmann::json& params) {
    common::BaseScrollview::ctor(params);
    _enterPos = common::Params::point(params, "enterPos").value_or(engine::Vec2{0, 0});
    _initPos = common::Params::point(params, "initPos").value_or(engine::Vec2{0, 0});
    _clipMaskImg = common::Params::text(params, "clipMaskImg");
    _canTouch = false;
}

void ScrollViewBarbecue::loadClippingNode() {
    common::BaseScrollview::loadClippingNode();
    if (_clipMaskImg.empty()) return;
    auto mask = engine::Sprite::create(_clipMaskImg);
    mask->setPosition(76, getContentSize().height / 2 + 7);
    addChild(mask, 10);
}

int ScrollViewBarbecue::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    // The refused touch is not swallowed, so it can still reach other nodes while the bar is
    // locked.
    if (!_canTouch) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    return common::BaseScrollview::onTouchBegan(x, y, touches);
}

void ScrollViewBarbecue::enter(std::function<void()> cb) {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"easing", "sineOut", zk::Step{"moveTo", kSlideTime, _enterPos}},
                     {"fn", [weak, cb] {
                          auto self = std::static_pointer_cast<ScrollViewBarbecue>(weak.lock());
                          if (!self) return;
                          if (cb) cb();
                          else self->_canTouch = true;
                      }}});
}

void ScrollViewBarbecue::quit(std::function<void()> cb, bool ingoreRemove) {
    _isQuit = true;
    stopAutoScroll();
    _canTouch = false;
    setTouchEnabled(false);
    if (_mclip) _mclip->setTouchEnabled(false);
    // Ends a slide in that is still running, so that two moves don't pull the bar to different
    // points. The steps queued behind it go too: the callback of an unfinished enter, or of an
    // earlier quit, is then never called.
    stopAllActions();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"easing", "sineIn", zk::Step{"moveTo", kSlideTime, _initPos}},
                     {"fn", [weak, cb, ingoreRemove] {
                          auto self = weak.lock();
                          if (!self) return;
                          // The callback runs before the removal, so the bar is still in its
                          // parent at that moment.
                          if (cb) cb();
                          if (!ingoreRemove) self->removeFromParent();
                      }}});
}

void ScrollViewBarbecue::loadCover() {
    // _cover stays set after the lid has been removed from the stage, so a later call makes no
    // second lid.
    if (_cover) return;
    _cover = engine::Sprite::create(kCoverPicture);
    _cover->setPosition(kCoverPoint);
    addChild(_cover, kCoverZ);
}

void ScrollViewBarbecue::openCover() {
    if (_openCover) return;
    _openCover = true;
    // The lid moves from x 75 to x 395 in one second and is then removed; touches are already
    // taken halfway through that time.
    if (_cover) zk::A::at(_cover.get(), {{"easing", "elasticOut", zk::Step{"moveBy", kCoverTime, kCoverMove}, kCoverRate},
                                         {"remove"}});
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"delay", kCoverTouchDelay}, {"fn", [weak] {
                         auto self = std::static_pointer_cast<ScrollViewBarbecue>(weak.lock());
                         if (!self || self->_isQuit) return;
                         self->startAutoScroll();
                         self->_canTouch = true;
                     }}});
}

}  // namespace korvel_mall
